// Opening the built page in a browser: from file:// or from a local web server, waiting
// until its module answers, and watching every request it makes.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { pathToFileURL } = require('url');

// Serves the one page at /cinematica.html on a free local port; any other path is
// refused and noted.
async function servePage(file) {
  const requests = [];
  const server = http.createServer((request, response) => {
    requests.push(request.url);
    if (request.url === '/cinematica.html') {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(fs.readFileSync(file));
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/cinematica.html`;
  return { url, requests, close: () => new Promise((resolve) => server.close(resolve)) };
}

function fileUrl(file) {
  return pathToFileURL(path.resolve(file)).href;
}

// Opens the page at the address in a new tab with every request but the page's own
// refused (the network as good as off); resolves once Cinematica.listo has settled.
// The addresses of all requests the tab made, the page's included, are in requests;
// data: addresses (the page's empty icon) are no request to anything and pass. A locale
// ("es-ES") is the language the page is given.
async function openPage(browser, url, { width = 1920, height = 1080, locale = null } = {}) {
  const tab = await browser.newPage();
  await tab.setViewport({ width, height });
  if (locale) {
    // The language the page's scripts see (Chromium's DevTools protocol).
    const session = await tab.createCDPSession();
    await session.send('Emulation.setLocaleOverride', { locale });
  }
  const requests = [];
  await tab.setRequestInterception(true);
  tab.on('request', (request) => {
    if (request.isInterceptResolutionHandled()) {
      return;
    }
    if (request.url().startsWith('data:')) {
      request.continue();
      return;
    }
    requests.push(request.url());
    if (request.url() === url) {
      request.continue();
    } else {
      request.abort();
    }
  });
  const errors = [];
  tab.on('pageerror', (error) => errors.push(String(error)));
  await tab.goto(url, { waitUntil: 'load' });
  await tab.waitForFunction(() => window.Cinematica !== undefined);
  await tab.evaluate(() => window.Cinematica.listo);
  return { tab, requests, errors };
}

// Waits until the browser has painted two more frames.
async function painted(tab) {
  await tab.evaluate(() => new Promise((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(() => resolve()));
  }));
}

module.exports = { servePage, fileUrl, openPage, painted };

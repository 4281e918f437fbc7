// The page in a headful browser for the screen-reader test (orca_client.py): started
// as accessibility_test.js starts it, then asked one question a line on stdin, answered
// with one JSON line on stdout:
//   value SELECTOR    the element's value (a box) or its text
//   title             the page's title (the screen shown)
//   focus             the id of the element that holds the focus
//   errors            the page's uncaught errors so far
// The browser closes when stdin ends.
// Usage: node orca_browser.js chromium|firefox PAGE WIDTH HEIGHT
'use strict';

const readline = require('readline');
const { launch, browserName, run } = require('./browsers');
const { fileUrl, openPage } = require('./page');

async function main() {
  const browser = browserName();
  const width = Number(process.argv[4]);
  const height = Number(process.argv[5]);
  const instance = await launch(browser, { width, height, headless: false, accessibility: true });
  try {
    const { tab, errors } = await openPage(instance, fileUrl(process.argv[3]), { width, height });
    await tab.bringToFront();
    console.log(JSON.stringify({ ready: await tab.title() }));
    for await (const line of readline.createInterface({ input: process.stdin })) {
      const [command, ...rest] = line.split(' ');
      const argument = rest.join(' ');
      let answer;
      if (command === 'value') {
        answer = { value: await tab.$eval(argument, (e) => ('value' in e && e.tagName === 'INPUT' ? e.value : e.textContent)) };
      } else if (command === 'title') {
        answer = { value: await tab.title() };
      } else if (command === 'focus') {
        answer = { value: await tab.evaluate(() => document.activeElement && document.activeElement.id) };
      } else if (command === 'errors') {
        answer = { value: errors };
      } else {
        answer = { error: `unknown command ${command}` };
      }
      console.log(JSON.stringify(answer));
    }
  } finally {
    await instance.close();
  }
}

run(main);

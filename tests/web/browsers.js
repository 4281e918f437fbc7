// Starting the system's browsers for the web tests and the web bench: Chromium over
// the DevTools protocol, Firefox ESR over WebDriver BiDi, both headless, each with a
// fresh profile, neither downloaded (puppeteer-core only drives what is installed).
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const kBrowsers = {
  chromium: '/usr/bin/chromium',
  firefox: '/usr/bin/firefox-esr',
};

// A browser by name ("chromium" or "firefox"), with a window of the given size;
// headful (on the display DISPLAY names) when headless is false, and with Chromium's
// renderers giving their accessibility tree to the desktop from the start when
// accessibility is true (Firefox gives it once the desktop's bus asks for one).
async function launch(name, { width = 1920, height = 1080, headless = true,
                              accessibility = false } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `cinematica-${name}-`));
  if (name === 'chromium') {
    const args = [
      ...(headless ? ['--headless'] : []),
      '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
      `--window-size=${width},${height}`,
      ...(accessibility ? ['--force-renderer-accessibility'] : []),
    ];
    // Chromium's sandbox refuses to start as root, and only then is it turned off.
    if (process.getuid?.() === 0) {
      args.push('--no-sandbox');
    }
    const browser = await puppeteer.launch({
      browser: 'chrome', executablePath: kBrowsers.chromium, headless, args,
      defaultViewport: { width, height },
    });
    return withCleanup(browser, profile);
  }
  if (name === 'firefox') {
    const browser = await puppeteer.launch({
      browser: 'firefox', executablePath: kBrowsers.firefox, headless,
      userDataDir: profile, defaultViewport: { width, height },
      extraPrefsFirefox: {
        // No update, telemetry or captive-portal checks of its own.
        'app.update.enabled': false,
        'network.captive-portal-service.enabled': false,
        'datareporting.policy.dataSubmissionEnabled': false,
        'toolkit.telemetry.enabled': false,
      },
    });
    return withCleanup(browser, profile);
  }
  throw new Error(`unknown browser ${name}`);
}

function withCleanup(browser, profile) {
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// The browser named on the command line (node script.js chromium|firefox ...).
function browserName() {
  const name = process.argv[2];
  if (!(name in kBrowsers)) {
    console.error(`usage: node ${path.basename(process.argv[1])} chromium|firefox [page]`);
    process.exit(2);
  }
  return name;
}

// Runs a test's main function: a clear exit status, and the failure's message.
function run(main) {
  main().then(
    () => process.exit(0),
    (error) => {
      console.error(error && error.stack ? error.stack : error);
      process.exit(1);
    });
}

module.exports = { launch, browserName, run };

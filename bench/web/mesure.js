// Measures of the browser build in Debian's headless Chromium (puppeteer-core), run by
// bench/web/mesure.sh: the time from opening the page to the game's first frame (cold, a fresh
// profile each time, then a warm reload), and the output of ordy_mesure.html.
//
//   node mesure.js premiere-image URL N
//   node mesure.js ordy URL
'use strict';
const puppeteer = require('puppeteer-core');

(async () => {
  const [quoi, url, n] = process.argv.slice(2);
  const navigateur = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader'] });
  if (quoi === 'premiere-image') {
    const attendre = async (page) => {
      await page.waitForFunction('window.lexobaPremiereImage !== undefined', { timeout: 120000 });
      return Math.round(await page.evaluate(() => window.lexobaPremiereImage));
    };
    for (let i = 0; i < Number(n || 3); i++) {
      const contexte = await navigateur.createBrowserContext();
      const page = await contexte.newPage();
      await page.setViewport({ width: 1024, height: 768 });
      await page.goto(url);
      const froid = await attendre(page);
      await page.reload();
      const chaud = await attendre(page);
      console.log(`premiere_image essai=${i + 1} froid_ms=${froid} rechargement_ms=${chaud}`);
      await contexte.close();
    }
  } else {
    const page = await navigateur.newPage();
    const lignes = [];
    const fin = new Promise((ok) => page.on('console', (m) => {
      lignes.push(m.text());
      if (m.text().startsWith('fin ')) ok();
    }));
    await page.goto(url);
    await fin;
    for (const l of lignes) console.log(l);
  }
  await navigateur.close();
})().catch((e) => { console.error('ÉCHEC de la mesure :', e); process.exit(1); });

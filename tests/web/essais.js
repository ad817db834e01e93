// The game in a real browser: Debian's Chromium, headless, driven through the DevTools protocol
// (puppeteer-core), against the page served on 127.0.0.1 by scripts/web.sh --serve.
//
//   node tests/web/essais.js URL DOSSIER_SORTIE RACINE_DU_PROJET [ESSAI...]
//
// Without ESSAI, every test but `rechargements` (twenty reloads, a few minutes: run by
// bench/web/mesure.sh).
// Each test runs in a fresh browser profile (its own IndexedDB). Prints one line per test and
// exits non-zero when one fails; the screenshots go into DOSSIER_SORTIE.
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [url, sortie, racine, ...choisis] = process.argv.slice(2);
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const Largeur = 1024;
const Hauteur = 768;

// Keys as a French keyboard sends them: [key, code, text, windowsVirtualKeyCode].
const Touches = {
  Enter: ['Enter', 'Enter', '\r', 13],
  Tab: ['Tab', 'Tab', '', 9],
  Espace: [' ', 'Space', ' ', 32],
  Echap: ['Escape', 'Escape', '', 27],
  F2: ['F2', 'F2', '', 113],
  F5: ['F5', 'F5', '', 116],
  Zero: ['0', 'Digit0', '0', 48],
};
for (const c of 'ABCDEFGHIJKLMNOPQRSTUVWXYZ') Touches[c] = [c.toLowerCase(), `Key${c}`, c.toLowerCase(), c.charCodeAt(0)];

class Page {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  static async ouvrir(contexte, adresse = url) {
    const page = await contexte.newPage();
    // A loaded machine can take long to compile the program at each load.
    page.setDefaultTimeout(120000);
    await page.setViewport({ width: Largeur, height: Hauteur });
    // (Emscripten's main loop starts by throwing 'unwind', which is no error.)
    page.on('pageerror', (e) => { if (e && e.message) console.error(`  [page] ${e.message}`); });
    // The program's own output (qDebug, qWarning, stderr) goes to the page's console: kept in
    // console.log beside the screenshots, for a failure's post-mortem.
    page.on('console', (m) => fs.appendFileSync(path.join(sortie, 'console.log'),
      `${new Date().toISOString().slice(11, 23)} ${m.type()} ${m.text()}\n`));
    await page.goto(adresse);
    return new Page(page, await page.createCDPSession());
  }

  // Waits until the game's window has painted and the dictionary is loaded (its first
  // announcement or a little while after the first frame).
  async demarre() {
    await this.page.waitForFunction('window.lexobaPremiereImage !== undefined', { timeout: 120000 });
    await pause(2500);
  }

  async touche(nom, modificateurs = 0) {
    const [key, code, text, vk] = Touches[nom];
    const bas = { type: text && !modificateurs ? 'keyDown' : 'rawKeyDown', key, code,
      windowsVirtualKeyCode: vk, modifiers: modificateurs };
    if (text && !modificateurs) Object.assign(bas, { text, unmodifiedText: text });
    await this.cdp.send('Input.dispatchKeyEvent', bas);
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code,
      windowsVirtualKeyCode: vk, modifiers: modificateurs });
    await pause(120);
  }

  async taper(mot) {
    for (const c of mot) await this.touche(c);
  }

  // The live region's announcements, oldest first.
  async annonces() {
    return this.page.evaluate(() =>
      Array.from(document.querySelectorAll('#annonces p'), (p) => p.textContent));
  }

  // Waits for an announcement matching `motif` among those made after the first `depuis`;
  // returns its index and text.
  async attendreAnnonce(motif, depuis = 0, delaiMs = 60000) {
    const fin = Date.now() + delaiMs;
    for (;;) {
      const a = await this.annonces();
      for (let i = depuis; i < a.length; i++) if (motif.test(a[i])) return { i, texte: a[i] };
      if (Date.now() > fin) {
        throw new Error(`annonce ${motif} attendue ; dernières : ${JSON.stringify(a.slice(-8))}`);
      }
      await pause(200);
    }
  }

  // The player's files as the browser keeps them (IDBFS's database), by path.
  async fichiersGardes() {
    return this.page.evaluate(() => new Promise((fin, echec) => {
      const ouverture = indexedDB.open('/home/web_user/LEXOBA98');
      ouverture.onerror = () => echec(new Error('IndexedDB'));
      ouverture.onsuccess = () => {
        const db = ouverture.result;
        if (!db.objectStoreNames.contains('FILE_DATA')) { fin({}); return; }
        const t = db.transaction('FILE_DATA', 'readonly');
        const store = t.objectStore('FILE_DATA');
        const r = {};
        const curseur = store.openCursor();
        curseur.onsuccess = (ev) => {
          const c = ev.target.result;
          if (!c) { db.close(); fin(r); return; }
          if (c.value.contents) r[c.key] = new TextDecoder('latin1').decode(c.value.contents);
          c.continue();
        };
      };
    }));
  }
}

// Compares two PNG pictures of the same size in the browser itself (no image library here):
// the share of 16 x 16 blocks whose mean colours differ by less than `ecart` on each channel.
async function ressemblance(navigateur, a, b, ecart = 40) {
  const page = await navigateur.newPage();
  const r = await page.evaluate(async (pa, pb, ecartMax) => {
    const charger = (d) => new Promise((fin) => { const i = new Image(); i.onload = () => fin(i); i.src = d; });
    const [ia, ib] = await Promise.all([charger(pa), charger(pb)]);
    const pixels = (i) => {
      const c = document.createElement('canvas');
      c.width = i.width; c.height = i.height;
      const g = c.getContext('2d');
      g.drawImage(i, 0, 0);
      return g.getImageData(0, 0, i.width, i.height).data;
    };
    if (ia.width !== ib.width || ia.height !== ib.height) return { taille: false };
    const [da, db] = [pixels(ia), pixels(ib)];
    const B = 16;
    let proches = 0; let total = 0;
    for (let y = 0; y + B <= ia.height; y += B) {
      for (let x = 0; x + B <= ia.width; x += B) {
        const m = [0, 0, 0, 0, 0, 0];
        for (let v = y; v < y + B; v++) {
          for (let u = x; u < x + B; u++) {
            const k = (v * ia.width + u) * 4;
            for (let c = 0; c < 3; c++) { m[c] += da[k + c]; m[c + 3] += db[k + c]; }
          }
        }
        const n = B * B;
        const d = Math.max(...[0, 1, 2].map((c) => Math.abs(m[c] - m[c + 3]) / n));
        if (d < ecartMax) proches++;
        total++;
      }
    }
    return { taille: true, part: proches / total };
  }, `data:image/png;base64,${a.toString('base64')}`, `data:image/png;base64,${b.toString('base64')}`, ecart);
  await page.close();
  return r;
}

const essais = {
  // The page loads and paints the game, filling the page; at the layout's own size (Ctrl+0) it
  // is where the desktop's window is at that size (same places, same colours).
  async peint(navigateur) {
    const contexte = await navigateur.createBrowserContext();
    const p = await Page.ouvrir(contexte);
    await p.demarre();
    await p.page.screenshot({ path: path.join(sortie, 'web-accueil.png') });
    await p.touche('Zero', 2);
    await pause(1500);
    const image = await p.page.screenshot({ path: path.join(sortie, 'web-accueil-taille-propre.png') });
    const bureau = fs.readFileSync(path.join(racine, 'docs', 'ecran-accueil.png'));
    const r = await ressemblance(navigateur, image, bureau);
    await contexte.close();
    if (!r.taille) throw new Error('la page et la capture du bureau n\'ont pas la même taille');
    if (r.part < 0.9) throw new Error(`seuls ${(100 * r.part).toFixed(1)} % des blocs ressemblent à la capture du bureau`);
    return `${(100 * r.part).toFixed(1)} % des blocs 16 x 16 comme sur le bureau`;
  },

  // A whole turn alone against ORDY from the keyboard: the players dialog, the draw, the
  // player's turn ended at once, ORDY's draw, move and score; then a word added through the
  // dictionary editor, which a reload keeps.
  async tour(navigateur) {
    const contexte = await navigateur.createBrowserContext();
    let p = await Page.ouvrir(contexte);
    await p.demarre();
    await p.touche('N', 2);  // Ctrl+N
    let a = await p.attendreAnnonce(/Entrez le nom des joueurs/);
    await pause(500);
    await p.taper('ALICE');
    await p.touche('Tab');
    await p.touche('Espace');
    await p.touche('Enter');
    a = await p.attendreAnnonce(/ALICE, préparez-vous/, a.i + 1);
    await pause(300);
    await p.touche('Enter');
    // The draw, then the player's turn ended at once by Ctrl+Return until its score box.
    let score;
    for (let essai = 0; !score && essai < 40; essai++) {
      await p.touche('Enter', 2);
      try {
        score = await p.attendreAnnonce(/Score réalisé/, a.i + 1, 1500);
      } catch (e) { /* the draw is still going */ }
    }
    if (!score) throw new Error('le tour du joueur n\'a pas fini');
    await pause(500);
    await p.touche('Enter');
    await pause(800);
    await p.touche('Enter');  // Au Suivant...
    const coup = await p.attendreAnnonce(/ORDY joue /, score.i + 1, 150000);
    const scoreOrdy = await p.attendreAnnonce(/Score réalisé/, coup.i, 90000);
    await pause(500);
    await p.touche('Enter');
    await pause(2000);
    const apres = await p.annonces();
    if (apres.slice(scoreOrdy.i + 1).some((t) => /meilleur/.test(t))) {
      await p.touche('Enter');
      await pause(1000);
    }
    await p.page.screenshot({ path: path.join(sortie, 'web-tour-ordy.png') });

    // The dictionary editor (Ctrl+D): the word, Enter, its message.
    const mot = 'ZWIXOLE';
    await p.touche('D', 2);
    a = await p.attendreAnnonce(/Ajout ou suppression d'un mot/, scoreOrdy.i + 1);
    await pause(800);
    await p.taper(mot);
    await p.touche('Enter');
    a = await p.attendreAnnonce(new RegExp(`Le mot "${mot}" a été ajouté`), a.i + 1);
    await p.page.screenshot({ path: path.join(sortie, 'web-mot-ajoute.png') });
    const avant = (await p.fichiersGardes())['/home/web_user/LEXOBA98/DICO.TXT'] || '';
    if (!avant.includes(`${mot};2\r\n`)) throw new Error('le mot n\'est pas dans le stockage du navigateur une fois dit ajouté');
    await p.touche('Enter');
    await pause(300);
    // Reloaded (the tab's program ends without a word from the game), the word is still there.
    await p.page.reload();
    await p.demarre();
    const gardes = await p.fichiersGardes();
    const dico = gardes['/home/web_user/LEXOBA98/DICO.TXT'] || '';
    await contexte.close();
    if (!dico.includes(`${mot};2\r\n`)) throw new Error('le mot ajouté est perdu au rechargement');
    return `ORDY : « ${coup.texte} », ${scoreOrdy.texte} ; ${mot} gardé au rechargement`;
  },

  // Twenty words, each followed at once by a reload or a closed tab as soon as the game says it
  // is added: the browser's storage keeps every one.
  async rechargements(navigateur) {
    const contexte = await navigateur.createBrowserContext();
    let p = await Page.ouvrir(contexte);
    await p.demarre();
    const mots = [];
    for (let k = 0; k < 20; k++) {
      const mot = `ZWIXO${String.fromCharCode(65 + k)}`;
      await p.touche('D', 2);
      const a = await p.attendreAnnonce(/Ajout ou suppression d'un mot/);
      await pause(500);
      await p.taper(mot);
      await p.touche('Enter');
      await p.attendreAnnonce(new RegExp(`Le mot "${mot}" a été ajouté`), a.i + 1);
      mots.push(mot);
      process.stderr.write(`  rechargements : ${mot} ajouté (${k + 1}/20)\n`);
      if (k % 2 === 0) {
        await p.page.reload();
      } else {
        await p.page.close();
        p = await Page.ouvrir(contexte);
      }
      await p.demarre();
    }
    const dico = (await p.fichiersGardes())['/home/web_user/LEXOBA98/DICO.TXT'] || '';
    await contexte.close();
    const perdus = mots.filter((m) => !dico.includes(`${m};2\r\n`));
    if (perdus.length) throw new Error(`${perdus.length} mots perdus sur 20 : ${perdus.join(' ')}`);
    return '0 mot perdu sur 20 (10 rechargements, 10 onglets fermés juste après « ajouté »)';
  },

  // A second tab of the game is refused and starts nothing.
  async onglets(navigateur) {
    const contexte = await navigateur.createBrowserContext();
    const p = await Page.ouvrir(contexte);
    await p.demarre();
    const q = await Page.ouvrir(contexte);
    await pause(3000);
    const texte = await q.page.evaluate(() => document.getElementById('etat').textContent);
    const lance = await q.page.evaluate(() => window.lexobaPremiereImage !== undefined || window.lexobaVerrou);
    await q.page.screenshot({ path: path.join(sortie, 'web-second-onglet.png') });
    // The first tab closed, the second one starts the game by itself.
    await p.page.close();
    await q.page.waitForFunction('window.lexobaPremiereImage !== undefined', { timeout: 120000 });
    await contexte.close();
    if (!/déjà ouvert dans un autre onglet/.test(texte)) throw new Error(`le second onglet dit : ${texte}`);
    if (lance !== 'occupe') throw new Error('le second onglet a lancé le jeu');
    return 'le second onglet refuse, puis prend la main quand le premier se ferme';
  },

  // A link with a game's code opens the players dialog for that game by itself; the game
  // played is that code's (its review says the code).
  async code(navigateur) {
    const contexte = await navigateur.createBrowserContext();
    const p = await Page.ouvrir(contexte, `${url}#222-222-7NT`);
    await p.demarre();
    let a = await p.attendreAnnonce(/Entrez le nom des joueurs/);
    await pause(500);
    await p.taper('ALICE');
    await p.touche('Enter');
    a = await p.attendreAnnonce(/ALICE, préparez-vous/, a.i + 1);
    await pause(300);
    await p.touche('Enter');
    await pause(1000);
    await p.touche('F5');
    a = await p.attendreAnnonce(/Code de la partie/, a.i + 1);
    await contexte.close();
    if (!/Code de la partie : 2 2 2, 2 2 2, 7 N T$/.test(a.texte)) throw new Error(`la partie jouée est : ${a.texte}`);
    return `le lien ouvre la partie : « ${a.texte} »`;
  },

  // With the sound cut, the drawn letters are said in the live region.
  async lettres(navigateur) {
    const contexte = await navigateur.createBrowserContext();
    const p = await Page.ouvrir(contexte);
    await p.demarre();
    await p.touche('S', 2);  // Ctrl+S: the sound on and off
    let a = await p.attendreAnnonce(/Son coupé/);
    await p.touche('N', 2);
    a = await p.attendreAnnonce(/Entrez le nom des joueurs/, a.i + 1);
    await pause(500);
    await p.taper('ALICE');
    await p.touche('Tab');
    await p.touche('Espace');
    await p.touche('Enter');
    a = await p.attendreAnnonce(/ALICE, préparez-vous/, a.i + 1);
    await pause(300);
    await p.touche('Enter');
    const fin = await p.attendreAnnonce(/^Lettres ?:|secondes|au tour de/i, a.i + 1, 60000).catch(() => null);
    await pause(16000);
    const dites = (await p.annonces()).slice(a.i + 1);
    await contexte.close();
    const lettres = dites.filter((t) => /^[A-Z]$/.test(t.trim()) || /\b[A-Z]\b/.test(t));
    if (lettres.length === 0) throw new Error(`aucune lettre dite : ${JSON.stringify(dites.slice(0, 20))}`);
    return `${dites.length} annonces après le tirage, dont : ${dites.slice(0, 4).join(' | ')}${fin ? '' : ''}`;
  },
};

(async () => {
  fs.mkdirSync(sortie, { recursive: true });
  const navigateur = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    protocolTimeout: 600000,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'],
  });
  // The tests run side by side, three at a time, each in its own browser profile: most of their
  // time is the game's own pace (the draw, ORDY's pauses), not the processor's.
  let echecs = 0;
  const file = choisis.length ? [...choisis]
    : Object.keys(essais).filter((nom) => nom !== 'rechargements');
  const ouvrier = async () => {
    for (let nom = file.shift(); nom; nom = file.shift()) {
      const t0 = Date.now();
      try {
        const r = await essais[nom](navigateur);
        console.log(`ok    ${nom} (${((Date.now() - t0) / 1000).toFixed(1)} s) : ${r}`);
      } catch (e) {
        echecs++;
        console.log(`ÉCHEC ${nom} (${((Date.now() - t0) / 1000).toFixed(1)} s) : ${e.message}`);
      }
    }
  };
  await Promise.all([ouvrier(), ouvrier(), ouvrier()]);
  await navigateur.close();
  process.exit(echecs ? 1 : 0);
})().catch((e) => { console.error('ÉCHEC du pilote :', e); process.exit(1); });

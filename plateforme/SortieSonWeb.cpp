#include <emscripten.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "plateforme/SortieSon.h"

namespace lexoba::ui {

namespace {

// The recordings' bytes, kept by the page until the first click or key: browsers start sound
// only from a gesture of the player. That gesture creates or resumes the AudioContext and
// decodes every recording once; from then on a recording plays from its decoded buffer.
// clang-format off
EM_JS(void, lexoba_son_enregistrer, (const char* nom, const char* octets, int taille), {
    const s = Module.lexobaSon ||
        (Module.lexobaSon = {bruts: {}, tampons: {}, ctx: null, source: null, nb: 0});
    s.bruts[UTF8ToString(nom)] = HEAPU8.slice(octets, octets + taille).buffer;
    s.nb += 1;
    if (s.ecoute) return;
    s.ecoute = true;
    const deverrouiller = () => {
        try {
            if (!s.ctx) s.ctx = new (window.AudioContext || window.webkitAudioContext)();
            s.ctx.resume();
        } catch (e) {
            return;
        }
        for (const n of Object.keys(s.bruts)) {
            const brut = s.bruts[n];
            delete s.bruts[n];
            s.ctx.decodeAudioData(brut).then((t) => { s.tampons[n] = t; }, () => {});
        }
        if (s.ctx.state === 'running' || Object.keys(s.bruts).length === 0) {
            for (const t of ['pointerdown', 'keydown', 'touchend'])
                window.removeEventListener(t, deverrouiller, true);
        }
    };
    for (const t of ['pointerdown', 'keydown', 'touchend'])
        window.addEventListener(t, deverrouiller, true);
});

EM_JS(int, lexoba_son_present, (), {
    const s = Module.lexobaSon;
    return s && s.ctx && s.ctx.state === 'running' && Object.keys(s.tampons).length > 0 ? 1 : 0;
});

EM_JS(int, lexoba_son_jouer, (const char* nom), {
    const s = Module.lexobaSon;
    if (!s || !s.ctx || s.ctx.state !== 'running') return 0;
    const t = s.tampons[UTF8ToString(nom)];
    if (!t) return 0;
    if (s.source) {
        try {
            s.source.stop();
        } catch (e) {
        }
    }
    s.source = s.ctx.createBufferSource();
    s.source.buffer = t;
    s.source.connect(s.ctx.destination);
    s.source.start();
    return 1;
});

EM_JS(void, lexoba_son_arreter, (), {
    const s = Module.lexobaSon;
    if (s && s.source) {
        try {
            s.source.stop();
        } catch (e) {
        }
        s.source = null;
    }
});

// clang-format on

// Web Audio from the page's script (Qt Multimedia has no browser output in Qt 6.4).
class SortieSonWeb : public SortieSon {
public:
    SortieSonWeb() {
        QDirIterator it(QStringLiteral(":/sons"), {QStringLiteral("*.wav")}, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QByteArray octets = f.readAll();
            lexoba_son_enregistrer(QFileInfo(f.fileName()).completeBaseName().toUtf8().constData(),
                                   octets.constData(), static_cast<int>(octets.size()));
        }
    }
    ~SortieSonWeb() override { lexoba_son_arreter(); }

    bool Presente() override { return lexoba_son_present() != 0; }
    bool Jouer(const QString& nom, const QByteArray&) override {
        return lexoba_son_jouer(nom.toUtf8().constData()) != 0;
    }
    void Arreter() override { lexoba_son_arreter(); }
};

}  // namespace

std::unique_ptr<SortieSon> CreerSortieSon(QObject*) { return std::make_unique<SortieSonWeb>(); }

}  // namespace lexoba::ui

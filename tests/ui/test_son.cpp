// The recordings carried by the program, and the plays that must never hold the game up.

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

#include "ui/voix/Son.h"

using lexoba::ui::Son;

namespace {

// Reads a recording from the program's resources; a missing one gives an empty array here rather
// than an error, so the checks below are what report it.
QByteArray Ressource(const QString& nom) {
    QFile f(QStringLiteral(":/sons/%1.wav").arg(nom));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Son, FormatEtDureeDeChaqueEnregistrement) {
    struct Attendu {
        QString nom;
        int bits, minMs, maxMs;
    };
    std::vector<Attendu> attendus;
    // Every letter A to Z is expected as a 16-bit recording of 200 to 550 ms; the four words that
    // follow are 8-bit ones.
    for (char l = 'A'; l <= 'Z'; ++l) attendus.push_back({QString(QLatin1Char(l)), 16, 200, 550});
    attendus.push_back({QStringLiteral("BONJOUR"), 8, 650, 850});
    attendus.push_back({QStringLiteral("ABIENTOT"), 8, 530, 730});
    attendus.push_back({QStringLiteral("BRAVO"), 8, 630, 830});
    attendus.push_back({QStringLiteral("MEILLEUR"), 8, 930, 1130});
    for (const Attendu& a : attendus) {
        SCOPED_TRACE(a.nom.toStdString());
        const QByteArray wav = Ressource(a.nom);
        const Son::EnTeteWav e = Son::LireEnTete(wav);
        ASSERT_TRUE(e.valide);
        EXPECT_EQ(e.format, 1);
        EXPECT_EQ(e.canaux, 1);
        EXPECT_EQ(e.frequence, 11025);
        EXPECT_EQ(e.bitsParEchantillon, a.bits);
        // The byte rate follows from mono at 11025 Hz: 16 bits gives 11025 * 16 / 8 = 22050 bytes
        // per second, and 8 bits gives 11025.
        EXPECT_EQ(e.octetsParSeconde, 11025 * a.bits / 8);
        const int ms = Son::DureeMs(wav);
        EXPECT_GE(ms, a.minMs);
        EXPECT_LE(ms, a.maxMs);
    }
}

// A WAV file built by hand: the chunks given in order after "RIFF" and "WAVE".
QByteArray Wav(const std::vector<std::pair<QByteArray, QByteArray>>& blocs) {
    // Writes a 32-bit value least significant byte first, which is how RIFF sizes are stored.
    auto u32 = [](quint32 v) {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return b;
    };
    QByteArray corps = "WAVE";
    for (const auto& [id, contenu] : blocs) {
        corps += id + u32(contenu.size()) + contenu;
        // An odd-sized chunk gets one pad byte while its size field keeps the odd length, so a
        // reader must skip the pad to find the next chunk; "bloc impair avant fmt" relies on this.
        if (contenu.size() % 2) corps += '\0';
    }
    // The RIFF size counts what follows it: "WAVE" and every chunk.
    return "RIFF" + u32(corps.size()) + corps;
}

QByteArray Fmt(int octetsParSeconde) {
    // PCM, mono, 11025 Hz, byte rate, block align 2, 16 bits.
    QByteArray f = QByteArray::fromHex("01000100112b0000");
    for (int i = 0; i < 4; ++i) f += static_cast<char>((octetsParSeconde >> (8 * i)) & 0xFF);
    return f + QByteArray::fromHex("02001000");
}

TEST(Son, DureeLueDansLEnTete) {
    // 11025 bytes at the 22050 bytes per second given to Fmt last 500 ms.
    const QByteArray demiSeconde(11025, '\x80');
    // A canonical file has 44 header bytes (12 for RIFF and WAVE, 24 for fmt, 8 for the data
    // header), so left(44 + 2205) keeps 2205 data bytes, 100 ms at 22050 per second: the duration
    // follows the bytes present, not the declared size.
    struct Cas {
        const char* nom;
        QByteArray wav;
        int ms;
    } cas[] = {
        {"canonique", Wav({{"fmt ", Fmt(22050)}, {"data", demiSeconde}}), 500},
        {"bloc impair avant fmt",
         Wav({{"LIST", "abc"}, {"fmt ", Fmt(22050)}, {"data", demiSeconde}}), 500},
        {"donnees tronquees", Wav({{"fmt ", Fmt(22050)}, {"data", demiSeconde}}).left(44 + 2205),
         100},
        {"sans bloc data", Wav({{"fmt ", Fmt(22050)}}), 0},
        {"debit nul", Wav({{"fmt ", Fmt(0)}, {"data", demiSeconde}}), 0},
        {"pas un WAVE", QByteArray("RIFF\x04\0\0\0AVI ", 12), 0},
        {"vide", QByteArray(), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Son::DureeMs(c.wav), c.ms);
    }
}

// Plays and reports whether an event loop ran during the call: a zero timer set before it
// fires only if one did.
bool BoucleDuranteLaLecture(Son& son, const QString& nom, bool asynchrone) {
    bool boucle = false;
    QTimer::singleShot(0, [&] { boucle = true; });
    son.JouerSon(nom, asynchrone);
    // Read before processEvents, which would fire the timer itself and make every result true.
    const bool resultat = boucle;
    QCoreApplication::processEvents();  // lets the timer go before `boucle` ends
    return resultat;
}

TEST(Son, SansSortieAudioRienNAttend) {
    Son son;
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has an audio output";
    for (bool asynchrone : {false, true})
        EXPECT_FALSE(BoucleDuranteLaLecture(son, QStringLiteral("A"), asynchrone)) << asynchrone;
}

TEST(Son, UneLectureSynchroneAttendLaFinDuSonSeulementSIlPeutEtreJoue) {
    Son son;
    // With output reported as present, only a synchronous play of a known recording runs an event
    // loop; an asynchronous one or an unknown name returns at once.
    son.DefinirSortieAudio([] { return true; });
    EXPECT_TRUE(BoucleDuranteLaLecture(son, QStringLiteral("A"), false));
    EXPECT_FALSE(BoucleDuranteLaLecture(son, QStringLiteral("A"), true));
    EXPECT_FALSE(BoucleDuranteLaLecture(son, QStringLiteral("INCONNU"), false));
}

}  // namespace

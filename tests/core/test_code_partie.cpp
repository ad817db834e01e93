#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/CodePartie.h"
#include "game/Partie.h"

using namespace lexoba;

namespace {

CodePartie Lu(std::string_view texte) {
    const auto r = LireCode(texte);
    if (const auto* e = std::get_if<ErreurCode>(&r)) ADD_FAILURE() << texte << ": " << e->message;
    return std::get_if<CodePartie>(&r) ? std::get<CodePartie>(r) : CodePartie{};
}

std::string Erreur(std::string_view texte) {
    const auto r = LireCode(texte);
    return std::holds_alternative<ErreurCode>(r) ? std::get<ErreurCode>(r).message : "";
}

std::int64_t Secondes(int a, int m, int j, int h, int min) {
    return JoursDepuis1970({a, m, j}) * 86400 + h * 3600 + min * 60;
}

}  // namespace

// The pinned draws: the same on every platform and compiler (this table also runs under wine).
// The values were computed by an independent script of the same generator and bag rules.
TEST(CodePartie, TableDesPremiersTirages) {
    struct Cas {
        CodePartie code;
        const char* texte;
        std::array<const char*, 3> tirages;
    };
    const Cas cas[] = {
        {{0, 60, 20}, "222-222-222", {"EDTBAXIZSLOOUUB", "IOJOEKIUVTYEUES", "ISBERVNSLOERPHE"}},
        {{1, 120, 50}, "222-222-7NT", {"IFREDKRICDAJOLU", "SLLGCNSHBGTOASK", "FHEEEQNEGENVYCK"}},
        {{123456789, 180, 100},
         "2JA-JNC-DBA",
         {"GQIEEAEAEDOSOLD", "VAOJZFGDEALNIAE", "MZCGNETUHHKLARE"}},
        {{NbGraines - 1, 90, 70},
         "ZZZ-ZZZ-URH",
         {"CONTMTBUIGECLIL", "GNYFEELDEMPBTOO", "EEUOKARBIORTEFQ"}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.code.Texte(), c.texte);
        EXPECT_EQ(Lu(c.texte), c.code);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(LettresDuCode(c.code, k), c.tirages[k]) << c.texte;
    }
}

// Every setting comes back from its code, in any case and with any separators; every code the
// game prints reads back to itself.
TEST(CodePartie, AllerRetour) {
    for (int d = DureeMin; d <= DureeMax; d += PasDuree)
        for (int p = PointsMin; p <= PointsMax; p += PasPoints)
            for (const std::uint64_t g :
                 {std::uint64_t{0}, std::uint64_t{987654321}, NbGraines - 1}) {
                const CodePartie c{g, d, p};
                EXPECT_EQ(Lu(c.Texte()), c);
                std::string minuscules = c.Brut();
                for (auto& ch : minuscules) ch = static_cast<char>(std::tolower(ch));
                EXPECT_EQ(Lu(" " + minuscules.substr(0, 4) + " . " + minuscules.substr(4)), c);
            }
    EXPECT_LE(CodePartie{}.Texte().size(), 14u);
    EXPECT_EQ(CodeDe(NbGraines + 5, 67, 101), (CodePartie{5, 70, 100}));
}

// Proof of the check character: for sample codes, every single substitution and every swap of
// two different neighbours is refused with the check's message.
TEST(CodePartie, ToutChangementSimpleOuEchangeVoisinEstRefuse) {
    const std::string controle = Erreur("222-222-22Z");
    ASSERT_NE(controle.find("contrôle"), std::string::npos);
    for (const CodePartie& c :
         {CodePartie{0, 60, 20}, CodePartie{123456789, 180, 100}, CodePartie{4242424242, 130, 40},
          CodePartie{NbGraines - 1, 90, 70}}) {
        const std::string b = c.Brut();
        int essais = 0;
        for (std::size_t i = 0; i < b.size(); ++i) {
            for (const char x : AlphabetCode) {
                if (x == b[i]) continue;
                std::string faux = b;
                faux[i] = x;
                EXPECT_EQ(Erreur(faux), controle) << faux;
                ++essais;
            }
            if (i + 1 < b.size() && b[i] != b[i + 1]) {
                std::string echange = b;
                std::swap(echange[i], echange[i + 1]);
                EXPECT_EQ(Erreur(echange), controle) << echange;
            }
        }
        EXPECT_EQ(essais, 9 * 30);
    }
}

// Each refusal names its problem: the character (with its place), the length, nothing typed.
TEST(CodePartie, MessagesDErreur) {
    EXPECT_NE(Erreur("ABO-DEF-GHJ").find("« O » (n° 3 du code)"), std::string::npos);
    EXPECT_NE(Erreur("1BC").find("« 1 » (n° 1"), std::string::npos);
    EXPECT_NE(Erreur("ABC-DEF-GHÉ").find("« É »"), std::string::npos);
    EXPECT_NE(Erreur(std::string("AB\xff")).find("« octet 0xFF »"), std::string::npos);
    EXPECT_NE(Erreur("ABC-DEF-GH").find("Ce code a 8 caractères au lieu de 9"), std::string::npos);
    EXPECT_NE(Erreur("ABC-DEF-GHJK").find("a 10 caractères"), std::string::npos);
    EXPECT_NE(Erreur(" - ").find("Aucun code"), std::string::npos);
    EXPECT_NE(Erreur(std::string(100000, 'A')).find("100000 caractères"), std::string::npos);
}

// The generator's mapping to a range is uniform and exact: over many values each remainder of a
// bound that does not divide 2^64 comes out about as often.
TEST(CodePartie, GenerateurUniforme) {
    Generateur g(12345);
    std::map<int, int> vus;
    for (int i = 0; i < 76000; ++i) ++vus[g.Entre0Et(76)];
    ASSERT_EQ(vus.size(), 76u);
    for (const auto& [v, n] : vus) EXPECT_NEAR(n, 1000, 150) << v;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(g.Entre0Et(1), 0);
}

// Every draw of a code follows the bag's rules: fifteen distinct tiles, so no letter more often
// than it has tiles; draws differ from one index to the next and from one code to another.
TEST(CodePartie, TiragesDuCodeSuiventLeSac) {
    std::map<char, int> tuiles;
    for (const char c : SacLettres) ++tuiles[c];
    std::set<std::string> vus;
    for (std::uint64_t g = 0; g < 20; ++g)
        for (int k = 0; k < 20; ++k) {
            const std::string l = LettresDuCode({g * 99991, 60, 50}, k);
            ASSERT_EQ(l.size(), 15u);
            std::map<char, int> n;
            for (const char c : l) ++n[c];
            for (const auto& [c, x] : n) EXPECT_LE(x, tuiles[c]) << l;
            vus.insert(l);
        }
    EXPECT_EQ(vus.size(), 400u);
    // The settings do not change the draws.
    EXPECT_EQ(LettresDuCode({77, 60, 20}, 4), LettresDuCode({77, 180, 100}, 4));
}

// The date in France: winter UTC+1, summer UTC+2 from 01:00 UTC on the last Sunday of March to
// 01:00 UTC on the last Sunday of October, across the new year too.
TEST(CodePartie, DateEnFranceAutourDesChangementsDHeure) {
    struct Cas {
        std::int64_t utc;
        DateCivile france;
    };
    const Cas cas[] = {
        // 2026: summer time from Sunday 29 March 01:00 UTC to Sunday 25 October 01:00 UTC.
        {Secondes(2026, 3, 28, 22, 59), {2026, 3, 28}},  // 23:59 winter time
        {Secondes(2026, 3, 28, 23, 0), {2026, 3, 29}},
        {Secondes(2026, 3, 29, 0, 59), {2026, 3, 29}},
        {Secondes(2026, 3, 29, 21, 59), {2026, 3, 29}},  // 23:59 summer time
        {Secondes(2026, 3, 29, 22, 0), {2026, 3, 30}},
        {Secondes(2026, 10, 24, 21, 59), {2026, 10, 24}},
        {Secondes(2026, 10, 24, 22, 0), {2026, 10, 25}},
        {Secondes(2026, 10, 25, 22, 59), {2026, 10, 25}},  // winter time again: 23:59
        {Secondes(2026, 10, 25, 23, 0), {2026, 10, 26}},
        // The hour of the change itself, 2027 (28 March, 31 October).
        {Secondes(2027, 3, 28, 0, 59), {2027, 3, 28}},
        {Secondes(2027, 10, 30, 22, 30), {2027, 10, 31}},
        {Secondes(2027, 10, 31, 0, 59), {2027, 10, 31}},
        {Secondes(2026, 12, 31, 22, 59), {2026, 12, 31}},
        {Secondes(2026, 12, 31, 23, 0), {2027, 1, 1}},
        {Secondes(2028, 2, 28, 23, 30), {2028, 2, 29}},
        {0, {1970, 1, 1}},
    };
    for (const auto& c : cas) {
        const DateCivile d = DateEnFrance(c.utc);
        EXPECT_EQ(d, c.france) << c.utc << " " << d.annee << "-" << d.mois << "-" << d.jour;
    }
    // A summer evening: at 21:59 UTC it is 23:59 in Paris, at 22:00 the next day has begun.
    EXPECT_EQ(JoursDepuis1970({2026, 3, 29}), 20541);
    for (std::int64_t j = -1000; j < 30000; j += 7) EXPECT_EQ(JoursDepuis1970(DateDuJour(j)), j);
}

// The day's code is the same all day long in France and another the next day, with the day's
// settings.
TEST(CodePartie, CodeDuJour) {
    const CodePartie matin = CodeDuJour(DateEnFrance(Secondes(2026, 12, 18, 0, 5)));
    const CodePartie soir = CodeDuJour(DateEnFrance(Secondes(2026, 12, 18, 22, 55)));
    const CodePartie lendemain = CodeDuJour(DateEnFrance(Secondes(2026, 12, 18, 23, 5)));
    EXPECT_EQ(matin, soir);
    EXPECT_NE(matin, lendemain);
    EXPECT_EQ(matin.duree, DureeDuJour);
    EXPECT_EQ(matin.points, PointsDuJour);
    std::set<std::uint64_t> graines;
    for (int j = 0; j < 1000; ++j) graines.insert(CodeDuJour(DateDuJour(20000 + j)).graine);
    EXPECT_EQ(graines.size(), 1000u);
}

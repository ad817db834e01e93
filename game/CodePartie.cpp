/*
 * Encodes a game as a short code and derives its letters, and the day's code, from it. A
 * CodePartie's seed, turn length and points target are packed into one integer, written as
 * base-BaseCode digits of AlphabetCode, and closed by a weighted check character. LireCode
 * reverses this and explains each way a typed code can fail. A counter-based generator restarts
 * identically from the same seed and draw number. Civil-date arithmetic with the French
 * summer-time rule picks the code of the current day.
 */
#include "game/CodePartie.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "game/Partie.h"

namespace lexoba {

namespace {

int ValeurCaractere(char c) {
    const auto p = AlphabetCode.find(c);
    return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

std::uint64_t Reglages(const CodePartie& c) {
    // The duration step index times NbPoints, plus the points step index. LireCode splits the
    // value back with / and % NbPoints.
    return static_cast<std::uint64_t>((c.duree - DureeMin) / PasDuree * NbPoints +
                                      (c.points - PointsMin) / PasPoints);
}

int Borne(int v, int min, int max, int pas) {
    // Rounds to the nearest step counted from min, then clamps. With min 10 and step 5, 13 gives
    // 10 + (3 + 2) / 5 × 5 = 15. Values below min clamp to min.
    return std::clamp(min + (v - min + pas / 2) / pas * pas, min, max);
}

// The character at the start of `reste` as the player sees it: one UTF-8 sequence, or the byte's
// number when it is not one.
std::string CaractereLu(std::string_view reste) {
    const auto b = static_cast<unsigned char>(reste[0]);
    // Takes the sequence length from the lead byte. A continuation byte (0x80..0xBF), or a byte of
    // 0xF8 or above, gives 0, meaning no valid sequence.
    std::size_t n = b < 0x80             ? 1
                    : (b & 0xE0) == 0xC0 ? 2
                    : (b & 0xF0) == 0xE0 ? 3
                    : (b & 0xF8) == 0xF0 ? 4
                                         : 0;
    bool valide = n > 0 && n <= reste.size();
    for (std::size_t i = 1; valide && i < n; ++i)
        valide = (static_cast<unsigned char>(reste[i]) & 0xC0) == 0x80;
    // Control characters and DEL are also shown as a byte number, so 0x01 gives "octet 0x01" and
    // the message never holds an invisible character.
    if (valide && b >= 0x20 && b != 0x7F) return std::string(reste.substr(0, n));
    static const char hex[] = "0123456789ABCDEF";
    return std::string("octet 0x") + hex[b >> 4] + hex[b & 15];
}

}  // namespace

CodePartie CodeDe(std::uint64_t graine, int duree, int points) {
    // The seed is reduced modulo NbGraines, and both settings are snapped to their steps and
    // bounds.
    return {graine % NbGraines, Borne(duree, DureeMin, DureeMax, PasDuree),
            Borne(points, PointsMin, PointsMax, PasPoints)};
}

int ValeurControle(const std::array<int, ChiffresCode>& valeurs) {
    int somme = 0;
    // Each digit is weighted by its 1-based position. Swapping two different neighbouring
    // characters therefore changes the sum by their difference, which is never a multiple of 31.
    for (int i = 0; i < ChiffresCode; ++i) somme += (i + 1) * valeurs[i];
    // 9 × 7 = 63 = 1 modulo 31: the check value c makes somme + 9c a multiple of 31.
    return (BaseCode - somme % BaseCode) * 7 % BaseCode;
}

std::string CodePartie::Brut() const {
    // The seed and the settings become one number, written below as ChiffresCode digits, most
    // significant first.
    std::uint64_t v = graine * NbReglages + Reglages(*this);
    std::array<int, ChiffresCode> valeurs{};
    for (int i = ChiffresCode - 1; i >= 0; --i) {
        valeurs[i] = static_cast<int>(v % BaseCode);
        v /= BaseCode;
    }
    std::string s;
    for (const int x : valeurs) s += AlphabetCode[x];
    // The check character is computed from the digit values, not from the characters.
    s += AlphabetCode[ValeurControle(valeurs)];
    return s;
}

std::string CodePartie::Texte() const {
    const std::string b = Brut();
    // Dashes go after the third and sixth characters, the form shown to players.
    return b.substr(0, 3) + "-" + b.substr(3, 3) + "-" + b.substr(6, 3);
}

std::variant<CodePartie, ErreurCode> LireCode(std::string_view texte) {
    const std::string aide =
        "Un code s'écrit avec les chiffres de 2 à 9 et les lettres de A à Z sauf I, L et O.";
    std::string lus;
    std::size_t nb = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        char c = texte[i];
        // Spaces, dashes, dots and tabs are separators: they neither count nor fail.
        if (c == ' ' || c == '-' || c == '.' || c == '\t') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // nb counts only the characters that matter, so the error messages give positions that
        // ignore separators.
        ++nb;
        // The first foreign character stops the parse. CaractereLu shows it whole, even when it is
        // a multi-byte UTF-8 sequence.
        if (ValeurCaractere(c) < 0)
            return ErreurCode{"Le caractère « " + CaractereLu(texte.substr(i)) + " » (n° " +
                              std::to_string(nb) + " du code) n'existe pas dans les codes.\r" +
                              aide};
        if (lus.size() <= LongueurCode) lus += c;
    }
    // With nothing typed, the example shown is the code of a default CodePartie.
    if (nb == 0)
        return ErreurCode{"Aucun code n'a été tapé.\rUn code a 9 caractères, par exemple " +
                          CodePartie{}.Texte() + "."};
    if (nb != LongueurCode)
        return ErreurCode{"Ce code a " + std::to_string(nb) +
                          (nb == 1 ? " caractère" : " caractères") +
                          " au lieu de 9 (sans compter les tirets ni les espaces)."};
    std::array<int, ChiffresCode> valeurs{};
    std::uint64_t v = 0;
    for (int i = 0; i < ChiffresCode; ++i) {
        valeurs[i] = ValeurCaractere(lus[i]);
        v = v * BaseCode + static_cast<std::uint64_t>(valeurs[i]);
    }
    // A mismatched check character rejects the code before any setting is decoded.
    if (ValeurCaractere(lus[ChiffresCode]) != ValeurControle(valeurs))
        return ErreurCode{
            "Ce code est faux : son dernier caractère, le caractère de contrôle, ne correspond "
            "pas aux huit autres.\rUn caractère a sans doute été mal recopié, ou deux caractères "
            "voisins inversés."};
    const auto r = static_cast<int>(v % NbReglages);
    // Reverses Brut. The quotient is the seed, and the remainder splits into the duration and
    // points steps as Reglages packed them.
    return CodePartie{v / NbReglages, DureeMin + r / NbPoints * PasDuree,
                      PointsMin + r % NbPoints * PasPoints};
}

// ---------------------------------------------------------------------------------------------
// Generator

std::uint64_t Melange(std::uint64_t x) {
    // Two rounds of xor-shift then multiply, plus a final xor-shift, spread every input bit over
    // the whole result. Melange(0) is 0.
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::uint64_t Generateur::Suivant() {
    // The state only advances by a fixed odd step. All the variation comes from mixing it.
    etat_ += 0x9E3779B97F4A7C15ULL;
    return Melange(etat_);
}

int Generateur::Entre0Et(int n) {
    const auto m = static_cast<std::uint64_t>(n);
    // 2^64 mod m, computed without 128-bit arithmetic: (2^64 - m) mod m.
    const std::uint64_t reste = (0 - m) % m;
    std::uint64_t x;
    do x = Suivant();
    while (x < reste);  // the lowest `reste` values would make the first remainders likelier
    return static_cast<int>(x % m);
}

void HasardCode::Placer(std::uint64_t graine, int tirage) {
    // The seed and the draw number are mixed separately and added, so each draw of a code starts
    // somewhere else. The + 1 keeps draw 0 from mixing the value 0, which Melange leaves at 0.
    depart_ = Melange(graine) + Melange(static_cast<std::uint64_t>(tirage) + 1);
}

// Must follow Placer. It restarts the generator at the start Placer computed, so the same sequence
// can be replayed.
void HasardCode::Reinitialiser() { gen_ = Generateur(depart_); }

std::uint64_t HasardCode::NouvelleGraine() {
    std::random_device alea;
    const auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    // Two device draws, the first shifted up 32 bits, and the steady clock's tick count are
    // combined. They are then mixed and reduced to a valid seed.
    const std::uint64_t x =
        (static_cast<std::uint64_t>(alea()) << 32) ^ alea() ^ static_cast<std::uint64_t>(t);
    return Melange(x) % NbGraines;
}

std::array<std::string, NbLettres + 1> TirageDuCode(const CodePartie& code, int tirage) {
    HasardCode h;
    h.Placer(code.graine, tirage);
    // Placer comes before Reinitialiser, then TirerLettres draws from the restarted generator.
    h.Reinitialiser();
    return TirerLettres(h);
}

std::string LettresDuCode(const CodePartie& code, int tirage) {
    std::string s;
    const auto l = TirageDuCode(code, tirage);
    // Joins positions 1..NbLettres into one string.
    for (int i = 1; i <= NbLettres; ++i) s += l[i];
    return s;
}

// ---------------------------------------------------------------------------------------------
// The date in France

std::int64_t JoursDepuis1970(const DateCivile& d) {
    // Years are counted from March so that the leap day ends a year, and each 400-year era has
    // 146097 days. For 1970-01-01: y = 1969, ere = 4, an = 369, jourAn = 306, jourEre = 135080,
    // and 4 × 146097 + 135080 − 719468 = 0.
    const std::int64_t y = d.annee - (d.mois <= 2 ? 1 : 0);
    // Rounds the era toward negative infinity for years before 0.
    const std::int64_t ere = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t an = y - ere * 400;
    const std::int64_t jourAn = (153 * (d.mois + (d.mois > 2 ? -3 : 9)) + 2) / 5 + d.jour - 1;
    const std::int64_t jourEre = an * 365 + an / 4 - an / 100 + jourAn;
    return ere * 146097 + jourEre - 719468;
}

DateCivile DateDuJour(std::int64_t jours) {
    // Reverses JoursDepuis1970. Day 0 moves to the March 1 that starts the era count. The year of
    // the era removes the leap days before dividing by 365.
    jours += 719468;
    const std::int64_t ere = (jours >= 0 ? jours : jours - 146096) / 146097;
    const std::int64_t jourEre = jours - ere * 146097;
    const std::int64_t an = (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
    const std::int64_t jourAn = jourEre - (365 * an + an / 4 - an / 100);
    const std::int64_t mp = (5 * jourAn + 2) / 153;
    const int jour = static_cast<int>(jourAn - (153 * mp + 2) / 5 + 1);
    // Month index 0 is March. Indices 10 and 11 are January and February, which belong to the next
    // civil year, hence the +1 on the year below.
    const int mois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(an + ere * 400 + (mois <= 2 ? 1 : 0)), mois, jour};
}

namespace {

// Floor division. DivBas(-1, 86400) is -1 where plain division gives 0, so times before 1970 fall
// on the right day.
std::int64_t DivBas(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// The moment, in seconds UTC, of 01:00 UTC on the last Sunday of a 31-day month.
std::int64_t DernierDimanche1hUtc(int annee, int mois) {
    // Both months passed in, March and October, have 31 days.
    const std::int64_t dernier = JoursDepuis1970({annee, mois, 31});
    // 1970-01-01 was a Thursday: (jours + 4) mod 7 is 0 on a Sunday.
    const std::int64_t dimanche = dernier - (((dernier + 4) % 7) + 7) % 7;
    // Converts the day count to seconds, plus one hour for 01:00 UTC.
    return dimanche * 86400 + 3600;
}

}  // namespace

DateCivile DateEnFrance(std::int64_t secondesUtc) {
    const int annee = DateDuJour(DivBas(secondesUtc, 86400)).annee;
    // Summer time runs from the last Sunday of March to the last Sunday of October, both at 01:00
    // UTC. Using the UTC year here is sound, because neither change falls near New Year.
    const bool ete = secondesUtc >= DernierDimanche1hUtc(annee, 3) &&
                     secondesUtc < DernierDimanche1hUtc(annee, 10);
    // The offset is UTC+2 in summer and UTC+1 otherwise, so 23:30 UTC on 31 December gives 00:30
    // on 1 January.
    return DateDuJour(DivBas(secondesUtc + (ete ? 7200 : 3600), 86400));
}

CodePartie CodeDuJour(const DateCivile& date) {
    // A fixed salt keeps the day's seeds apart from small seeds typed by hand.
    const auto jours = static_cast<std::uint64_t>(JoursDepuis1970(date));
    // The day's mixed seed then goes through CodeDe like any other seed, with fixed settings.
    return CodeDe(Melange(jours ^ 0x4C45584F42413938ULL), DureeDuJour, PointsDuJour);
}

std::int64_t MaintenantUtc() {
    using namespace std::chrono;
    // Seconds since 1970 UTC, the input DateEnFrance expects.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace lexoba

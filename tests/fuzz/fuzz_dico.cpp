// Any bytes read as a dictionary file: no crash, no hang, no empty word loaded (it would end
// every scan), and what is written back reads again into the same entries, the same result, the
// same damaged lines in the same places and the same lines kept aside, with CR LF line ends.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dictionary/Dictionnaire.h"
#include "dictionary/FichierDico.h"

using namespace lexoba;

namespace {

Dictionnaire& Stock(int n) {
    // Two stores allocated once: each holds 90000 entries.
    static Dictionnaire stocks[2];
    return stocks[n];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    Dictionnaire& a = Stock(0);
    Dictionnaire& b = Stock(1);
    std::string resteA, resteB, raisonA, raisonB;
    int ligneA = 0, ligneB = 0;
    FichierDico::FinsDeLigne finsA{}, finsB{};
    const auto lectureA = LireOctets(octets, a, resteA, ligneA, raisonA, &finsA);
    const std::string ecrit = ContenuDico(a, resteA);
    const auto lectureB = LireOctets(ecrit, b, resteB, ligneB, raisonB, &finsB);

    // Written back, every line ends with CR LF, and the damaged lines stand in the same places.
    bool pareil = lectureA == lectureB && a.NbMotsDico() == b.NbMotsDico() && ligneA == ligneB &&
                  finsB == FichierDico::FinsDeLigne::CRLF &&
                  a.Gardees().size() == b.Gardees().size();
    for (std::size_t i = 0; pareil && i < a.Gardees().size(); ++i)
        pareil = a.Gardees()[i].avant == b.Gardees()[i].avant &&
                 a.Gardees()[i].octets == b.Gardees()[i].octets;
    for (int i = 1; pareil && i <= a.NbMotsDico(); ++i)
        pareil = !a.MotsDico(i).empty() && a.MotsDico(i) == b.MotsDico(i) &&
                 a.NiveauxDico(i) == b.NiveauxDico(i);
    // The kept lines come back, with a line end added when they had none.
    pareil = pareil && resteB.substr(0, resteA.size()) == resteA;
    if (!pareil) std::abort();
    return 0;
}

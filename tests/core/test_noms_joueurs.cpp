/*
 * Tests the players' names dialog as plain functions. Each handler (OK, a key released in a name
 * field, the "alone" box, leaving player 1's field) returns a ReponseNoms: the messages to show,
 * the field values to set, and whether to close or reset the statistics. NomsOK also takes the
 * fields as they were at opening, to tell whether a name changed.
 */
#include <gtest/gtest.h>

#include "game/NomsJoueurs.h"

using namespace lexoba;

namespace {

const std::string Ordy = MessageOrdy;
const std::string Vide = MessageNomVide;

TEST(NomsJoueurs, OKRefuseUnNomVideEtORDYSaufParLaCase) {
    struct Cas {
        ChampsNoms champs;
        std::vector<std::string> messages;
    };
    // ORDY is refused as either name unless the box is checked and ORDY is player 2's. An empty
    // first name is refused, an empty second is not; with both faults, the empty-name message
    // comes first. Names are compared whole, so ORDYX and "ORDY " pass.
    const Cas cas[] = {
        {{"ALICE", "BOB", false}, {}},      {{"ALICE", "", false}, {}},
        {{"ALICE", "ORDY", true}, {}},      {{"", "BOB", false}, {Vide}},
        {{"ORDY", "", false}, {Ordy}},      {{"ORDY", "ORDY", true}, {Ordy}},
        {{"ALICE", "ORDY", false}, {Ordy}}, {{"", "ORDY", false}, {Vide, Ordy}},
        {{"ALICE", "ORDYX", false}, {}},    {{"ORDY ", "", false}, {}},
    };
    for (const Cas& c : cas) {
        const ReponseNoms r = NomsOK(c.champs, c.champs);
        EXPECT_EQ(r.messages, c.messages) << c.champs.nom1 << "/" << c.champs.nom2;
        EXPECT_EQ(r.fermer, c.messages.empty()) << c.champs.nom1 << "/" << c.champs.nom2;
        EXPECT_FALSE(r.nom1 || r.nom2 || r.seul);
    }
}

TEST(NomsJoueurs, StatistiquesRemisesAZeroQuandUnNomAChangeMemeSansFermer) {
    const ChampsNoms ouverture{"ALICE", "BOB", false};
    EXPECT_FALSE(NomsOK({"ALICE", "BOB", true}, ouverture).statistiquesAZero);
    EXPECT_TRUE(NomsOK({"ALICE", "BOBY", false}, ouverture).statistiquesAZero);
    EXPECT_TRUE(NomsOK({"ALICIA", "BOB", false}, ouverture).statistiquesAZero);
    // A refused OK still reports the reset, because the first name differs from the opening one.
    const ReponseNoms refuse = NomsOK({"", "BOB", false}, ouverture);
    EXPECT_FALSE(refuse.fermer);
    EXPECT_TRUE(refuse.statistiquesAZero);
}

TEST(NomsJoueurs, EspacesRefusesEtOtesDuNomTape) {
    const ChampsNoms champs{"AN NE", " B O B ", true};
    // The second argument picks the field; the third says the released key was a space, and that
    // field comes back without its spaces.
    const ReponseNoms un = NomsToucheRelachee(champs, 1, true);
    EXPECT_EQ(un.messages, std::vector<std::string>{MessageEspaces});
    EXPECT_EQ(un.nom1, "ANNE");
    EXPECT_FALSE(un.nom2 || un.seul);

    // Typing player 2's name unchecks the box, after the spaces are taken out.
    const ReponseNoms deux = NomsToucheRelachee(champs, 2, true);
    EXPECT_EQ(deux.nom2, "BOB");
    EXPECT_EQ(deux.seul, false);
    EXPECT_FALSE(deux.nom1);

    // Any other key: nothing to say; the box still unchecks for player 2 only.
    EXPECT_TRUE(NomsToucheRelachee(champs, 1, false).messages.empty());
    EXPECT_FALSE(NomsToucheRelachee(champs, 1, false).nom1);
    EXPECT_EQ(NomsToucheRelachee(champs, 2, false).seul, false);
    // With the box already unchecked, no new value for it is returned.
    EXPECT_FALSE(NomsToucheRelachee({"A", "B", false}, 2, false).seul);
}

TEST(NomsJoueurs, CaseSeulEtSortieDuPremierNom) {
    EXPECT_EQ(NomsCaseSeul(true).nom2, "ORDY");
    EXPECT_EQ(NomsCaseSeul(false).nom2, "");
    // Leaving player 1's field with ORDY warns at once; ORDYS passes even with the box checked.
    EXPECT_EQ(NomsSortieJoueur1({"ORDY", "", false}).messages, std::vector<std::string>{Ordy});
    EXPECT_TRUE(NomsSortieJoueur1({"ORDYS", "ORDY", true}).messages.empty());
}

}  // namespace

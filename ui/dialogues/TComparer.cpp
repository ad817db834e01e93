/*
 * Lets the player paste one or more game results and compares them draw by draw. The text is read
 * with LireResultats and compared by Comparer against the dictionary. The comparison is laid out
 * as a table with one row per draw and one column per result, plus a totals row. SaisieResultats
 * refuses oversized pastes before they reach the box. Ouvrir clears the last comparison and runs
 * the dialog modally. Each press of "Comparer" rebuilds the table and the notes from the box's
 * current text, so nothing carries over between presses.
 */
#include "ui/dialogues/TComparer.h"

#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dictionary/Windows1252.h"
#include "game/Bilan.h"
#include "game/Resultat.h"
#include "ui/apparence/Apparence.h"

namespace lexoba::ui {

SaisieResultats::SaisieResultats(QWidget* parent) : QPlainTextEdit(parent) {}

// The current text and the pasted text are added together and checked against TailleMaxCollage. A
// paste that would go over is dropped whole, not cut, and the box keeps its text. A source with no
// text counts as 0 bytes.
void SaisieResultats::insertFromMimeData(const QMimeData* source) {
    // Measured in UTF-8 bytes, as the reader measures it.
    const qsizetype apres =
        toPlainText().toUtf8().size() + (source->hasText() ? source->text().toUtf8().size() : 0);
    if (apres > static_cast<qsizetype>(lexoba::TailleMaxCollage)) {
        // The limit is shown in Kio by integer division, so it is rounded down.
        MessageLexoba(this, QStringLiteral("Ce texte est trop long pour être comparé (plus de "
                                           "%1 Kio) : collez les résultats un par un.")
                                .arg(lexoba::TailleMaxCollage / 1024));
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

// dico_ is kept as a reference, so the dictionary must outlive the dialog.
TComparer::TComparer(const lexoba::Dictionnaire& dico, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      dico_(dico) {
    setObjectName(QStringLiteral("Comparer"));
    setWindowTitle(QStringLiteral("Comparer des résultats"));
    resize(760, 520);
    Fond(this, Sarcelle);
    auto* disposition = new QVBoxLayout(this);

    auto* label = Nomme(new QLabel(QStringLiteral("Collez ici un ou plusieurs résultats (le texte "
                                                  "donné par « Copier le résultat ») :"),
                                   this),
                        QStringLiteral("LabCollez"));
    label->setFont(Police(Tnr, 17, false, true));
    label->setWordWrap(true);
    disposition->addWidget(label);
    saisie_ = Nomme(new SaisieResultats(this), QStringLiteral("SaisieResultats"));
    saisie_->setFont(Police(Courier, 14));
    // Tab moves the focus to the buttons instead of inserting a tab character into the pasted
    // text.
    saisie_->setTabChangesFocus(true);
    saisie_->setAccessibleName(QStringLiteral("Résultats collés"));
    label->setBuddy(saisie_);
    disposition->addWidget(saisie_, 1);

    auto* boutons = new QHBoxLayout;
    auto* comparer =
        Nomme(new QPushButton(QStringLiteral("Comparer"), this), QStringLiteral("BtComparer"));
    comparer->setFont(Police(Tnr, 17, true));
    CouleursBouton(comparer, Noir, Argent);
    auto* fermer =
        Nomme(new QPushButton(QStringLiteral("Fermer"), this), QStringLiteral("BtFermer"));
    fermer->setFont(Police(Tnr, 17, true));
    CouleursBouton(fermer, Noir, Argent);
    boutons->addStretch(1);
    boutons->addWidget(comparer);
    boutons->addWidget(fermer);
    disposition->addLayout(boutons);

    table_ = Nomme(new QTableWidget(this), QStringLiteral("TableComparaison"));
    table_->setAccessibleName(QStringLiteral("Comparaison tirage par tirage"));
    // The table is output only, and each press of Comparer rebuilds it.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(true);
    table_->verticalHeader()->hide();
    table_->setFont(Police(Tnr, 14));
    disposition->addWidget(table_, 2);
    remarques_ = Nomme(new QLabel(this), QStringLiteral("LabRemarques"));
    // Plain text stops Qt from guessing rich text from the content of a message.
    remarques_->setTextFormat(Qt::PlainText);
    remarques_->setWordWrap(true);
    remarques_->setFont(Police(Tnr, 15, true));
    remarques_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab focus and selectable text let a keyboard user reach the notes and copy them.
    remarques_->setFocusPolicy(Qt::TabFocus);
    Couleurs(remarques_, Jaune);
    disposition->addWidget(remarques_);

    connect(comparer, &QPushButton::clicked, this, &TComparer::BtComparerClick);
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
}

// Clears the previous table and notes before showing. Without this, a reopened dialog would show a
// comparison that does not match the new text. exec blocks until Fermer or the close button ends
// the dialog.
void TComparer::Ouvrir(const QString& texte) {
    saisie_->setPlainText(texte);
    saisie_->moveCursor(QTextCursor::End);
    table_->clear();
    table_->setRowCount(0);
    table_->setColumnCount(0);
    remarques_->clear();
    saisie_->setFocus();
    exec();
}

void TComparer::BtComparerClick() {
    // The text goes to LireResultats as UTF-8 bytes, measured the same way as the paste limit.
    const QByteArray octets = saisie_->toPlainText().toUtf8();
    const lexoba::LectureResultats lu =
        lexoba::LireResultats(std::string_view(octets.constData(), octets.size()));
    const lexoba::Comparaison c = lexoba::Comparer(lu.resultats, dico_);

    table_->clear();
    QStringList entetes{QStringLiteral("Tirage"), QStringLiteral("Lettres")};
    for (const auto& col : c.colonnes)
        entetes << QString::fromStdString(lexoba::Utf8DepuisWindows1252(col.nom));
    entetes << QStringLiteral("Plus longs mots");
    table_->setColumnCount(entetes.size());
    table_->setHorizontalHeaderLabels(entetes);
    // There is one row per compared draw and a totals row only when at least one result was read.
    // For example, 2 results over 3 draws give 5 columns (Tirage, Lettres, two names, Plus longs
    // mots) and 4 rows.
    table_->setRowCount(static_cast<int>(c.lignes.size()) + (c.colonnes.empty() ? 0 : 1));
    // Each cell's tooltip repeats its text, so a cell cut off at its width can still be read. The
    // table takes ownership of each item.
    auto poser = [this](int r, int k, const QString& texte) {
        auto* item = new QTableWidgetItem(texte);
        item->setToolTip(texte);
        table_->setItem(r, k, item);
    };
    int r = 0;
    for (const auto& ligne : c.lignes) {
        // Draws are counted from 0 in the comparison and shown from 1.
        poser(r, 0, QString::number(ligne.tirage + 1));
        poser(r, 1, QString::fromStdString(ligne.lettres));
        for (std::size_t k = 0; k < ligne.cases.size(); ++k)
            poser(r, static_cast<int>(k) + 2,
                  QString::fromStdString(lexoba::TexteCase(ligne.cases[k])));
        QStringList longs;
        for (const auto& m : ligne.plusLongs)
            longs << QString::fromStdString(lexoba::Utf8DepuisWindows1252(m));
        poser(r, static_cast<int>(entetes.size()) - 1, longs.join(QStringLiteral(", ")));
        ++r;
    }
    if (!c.colonnes.empty()) {
        // The totals row leaves the Lettres column empty. Each result shows its recounted total
        // beside its announced total, so any mismatch can be seen.
        poser(r, 0, QStringLiteral("Total"));
        for (std::size_t k = 0; k < c.colonnes.size(); ++k)
            poser(
                r, static_cast<int>(k) + 2,
                QStringLiteral("recompté : %1 ; annoncé : %2")
                    .arg(QString::fromStdString(lexoba::TextePoints(c.colonnes[k].totalRecompte)),
                         QString::fromStdString(lexoba::TextePoints(c.colonnes[k].totalAnnonce))));
    }
    // Columns side by side within the window: long cells wrap onto more lines.
    table_->resizeColumnsToContents();
    // Widths are capped at 180 pixels. Because word wrap is on, longer text wraps, and the rows
    // are resized afterwards so they grow to fit the wrapped lines. That is why the row resize
    // must come after the width cap.
    for (int k = 0; k < table_->columnCount(); ++k)
        table_->setColumnWidth(k, std::min(table_->columnWidth(k), 180));
    table_->resizeRowsToContents();

    QStringList remarques;
    if (!c.colonnes.empty())
        remarques << QStringLiteral("Partie %1.").arg(QString::fromStdString(c.code.Texte()));
    for (const auto& e : lu.erreurs) remarques << QString::fromStdString(e);
    for (const auto& a : c.avertissements) remarques << QString::fromStdString(a);
    remarques_->setText(remarques.join(QLatin1Char('\n')));
    remarques_->setAccessibleName(remarques_->text());
    // When no result could be read, a message box shows the first read error, or no text if there
    // is none, and the focus goes back to the paste box.
    if (c.colonnes.empty()) {
        MessageLexoba(
            this, QString::fromStdString(lu.erreurs.empty() ? std::string() : lu.erreurs.front()));
        saisie_->setFocus();
    } else {
        table_->setFocus();
        // Otherwise the focus goes to the table, on the letters of the first row.
        table_->setCurrentCell(0, 1);
    }
}

}  // namespace lexoba::ui

#pragma once

#include <QDialog>
#include <QPlainTextEdit>

#include "dictionary/Dictionnaire.h"

class QLabel;
class QTableWidget;

namespace lexoba::ui {

// The box where results are pasted: a paste that would make its text longer than the reader
// takes is refused whole, with a message, so that no paste can make the window crawl.
class SaisieResultats : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit SaisieResultats(QWidget* parent);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

// "Comparer…": results pasted (one or more, of one code), compared draw by draw in a table, each
// pasted word and score recounted from the code and this dictionary; what cannot be read or
// does not add up is said under the table.
class TComparer : public QDialog {
    Q_OBJECT
public:
    TComparer(const lexoba::Dictionnaire& dico, QWidget* parent = nullptr);

    // Shown modally, the paste box filled with `texte` (the player's own result, if any).
    void Ouvrir(const QString& texte);
    // Reads and compares what the box holds.
    void BtComparerClick();

private:
    const lexoba::Dictionnaire& dico_;
    SaisieResultats* saisie_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* remarques_ = nullptr;
};

}  // namespace lexoba::ui

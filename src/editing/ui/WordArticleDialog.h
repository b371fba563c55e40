#pragma once

#include <QDialog>

#include <array>

#include "editing/WordArticle.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;

namespace kunimor::app {

struct TWordEditors;

// "Словарная статья": a source word and the words like it, each with its
// translations, their priorities and which forms link to which, the extras
// its Tag holds, its glossary text and themes. Every change is written at
// once; "Готово" closes after checking the links.
class TfrmSlovo : public QDialog {
    Q_OBJECT
public:
    TfrmSlovo(TWordEditors& editors, int32_t no, int participleSlot = 0, bool negated = false);
    ~TfrmSlovo() override;

    bool HasTranslation() const;
    void AddTranslation();
    void EditTranslation();
    void DeleteTranslation();
    void MovePriority(bool up);
    void ChooseSourceTheme();
    void ChooseTranslationTheme();
    void accept() override;
    void reject() override;

    TWordArticle Article;
    QTableWidget* grdWords;
    QListWidget* lbTrans;
    QLabel *stLemma, *stLang, *stWordKind, *pnlSamples, *pnlThemeOfSource, *pnlThemeOfTrans;
    QToolButton* sbSpecWord;
    QPushButton *btnAdd, *btnEdit, *btnDelete, *btnWordUp, *btnWordDown;
    std::array<QCheckBox*, 4> cbLinks{};  // 11, 12, 21, 22
    QGroupBox *gbLinks, *gbDopInfo, *gbGlossary, *gbTheme, *gbPadegs;
    QWidget* pnlGlagol;
    QComboBox *cbGender, *cbNevozvGlag, *cbVozvGlag;
    QCheckBox *cbProperName, *cbAbbr;
    std::array<QCheckBox*, 6> cbP{};  // cases 1-6 after a function word
    QPlainTextEdit* mmGlossary;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rebuild(int32_t rowNo, int rowSlot, bool rowNegated, int32_t transNo);
    void RebuildKeeping();
    void ShowRow();
    void ShowExtras(const TArticleRow& r, int row);
    void ShowLinks();
    void ShowThemes();
    void LinkBoxChanged();
    void ExtrasChanged(QCheckBox* clicked);
    void StoreExtras(int theme, bool propagateTheme);
    void StoreGlossary();
    void BrowseRow();
    void Browse(int lang, int32_t no);
    int Row() const;
    int Trans() const;

    TWordEditors& editors_;
    int32_t no_;
    int slot_;
    bool negated_;
    bool refreshing_ = false;
    int glossaryRow_ = -1;  // the row whose text mmGlossary shows
    QString glossaryShown_;
};

}  // namespace kunimor::app

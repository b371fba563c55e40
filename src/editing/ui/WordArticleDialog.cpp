/*
 * A dialog for a word's dictionary article. It shows a table of the article's source-language rows
 * and the translations of the selected row. With advanced translation on, it also shows the links
 * between singular and plural forms, noun and verb extras, a glossary and themes. TWordArticle
 * holds the data: each user change is stored into it at once, then Rebuild rebuilds the article
 * from the dictionary and refills the widgets, reselecting the row and translation by their
 * numbers rather than by position. The refreshing_ flag is raised while widgets are filled, so
 * that their change signals do not store values back. Article editors can open inside one another
 * through the browsers; a file-level counter numbers their captions and lets only the outermost
 * one save the window placement.
 */
#include "editing/ui/WordArticleDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ProgramTexts.h"
#include "app/DictionaryAutoSave.h"
#include "app/Labelled.h"
#include "app/Localizer.h"
#include "app/PaneText.h"
#include "app/Prompter.h"
#include "app/Settings.h"
#include "dictionary/TagCodes.h"
#include "editing/BelEditModule.h"
#include "editing/EntryFieldInput.h"
#include "editing/ui/BrowserHooks.h"
#include "editing/ui/CollocBrowser.h"
#include "editing/ui/EditMessageText.h"
#include "editing/ui/ParticipleClauseEditor.h"
#include "editing/ui/ThemePicker.h"
#include "editing/ui/WordEditors.h"
#include "editing/ui/WordsBrowser.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "ground/LetterCase.h"
#include "morphology/FormCodes.h"
#include "morphology/KindNames.h"
#include "morphology/WordKind.h"

namespace kunimor::app {

namespace {

// The constructor raises this counter and the destructor lowers it, so it counts the article
// editors currently alive.
int nesting = 0;  // open article editors, for the caption and the placement
// This editor's slot in Settings.FormPlacements.
constexpr int kArticlePlacement = 3;

// The link boxes in the order of cbLinks, with their flags.
constexpr int kLinkFlag[4] = {1, 4, 8, 2};

template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QString TransText(const TArticleTrans& t) {
    // A participle link into Belarusian is shown as the relative clause built from its text and
    // negation. Every other translation is shown as its plain text.
    const bool clause = t.ParticipleSlot != 0 && TargetLang == kBelarusian;
    return FromCp1251(clause ? RelativeClause(t.Text, t.Negated) : t.Text);
}

}  // namespace

TfrmSlovo::TfrmSlovo(TWordEditors& editors, int32_t no, int participleSlot, bool negated)
    : QDialog(editors.Parent), Article(editors.Module), editors_(editors), no_(no), slot_(participleSlot),
      negated_(negated) {
    setObjectName(QStringLiteral("TfrmSlovo"));
    // Nested editors show their depth in the caption: the second one open gets 2.
    setWindowTitle(nesting == 0 ? Msg(TMsg::ArticleCaption) : Msg(TMsg::ArticleCaptionNested).arg(nesting + 1));
    ++nesting;
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    auto* lblSimilarWords = Named(new QLabel(QStringLiteral("Слова, похожие на:"), this), "lblSimilarWords");
    header->addWidget(lblSimilarWords);
    stLemma = Named(new QLabel(this), "stLemma");
    MarkRuntimeText(*stLemma);
    header->addWidget(stLemma, 1);
    stLang = Named(new QLabel(LanguageNameText(SourceLang), this), "stLang");
    MarkRuntimeText(*stLang);  // the word's language
    stLang->setToolTip(QStringLiteral("Язык оригинала"));
    header->addWidget(stLang);
    layout->addLayout(header);
    // One column without headers; each row holds the text Shown() gives for an article row.
    grdWords = Named(new QTableWidget(0, 1, this), "grdWords");
    grdWords->horizontalHeader()->hide();
    grdWords->verticalHeader()->hide();
    grdWords->horizontalHeader()->setStretchLastSection(true);
    grdWords->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdWords->setSelectionMode(QAbstractItemView::SingleSelection);
    grdWords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont bold = grdWords->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    grdWords->setFont(bold);
    layout->addWidget(grdWords, 1);
    auto* kindRow = new QHBoxLayout;
    stWordKind = Named(new QLabel(this), "stWordKind");
    MarkRuntimeText(*stWordKind);
    kindRow->addWidget(stWordKind, 1);
    sbSpecWord = Named(new QToolButton(this), "sbSpecWord");
    sbSpecWord->setText(QStringLiteral("!"));
    sbSpecWord->setToolTip(QStringLiteral("Слово со спецобработкой, изменение запрещено !"));
    sbSpecWord->setFocusPolicy(Qt::NoFocus);
    kindRow->addWidget(sbSpecWord);
    layout->addLayout(kindRow);

    auto* transRow = new QHBoxLayout;
    lbTrans = Named(new QListWidget(this), "lbTrans");
    QFont larger = lbTrans->font();
    larger.setPointSize(larger.pointSize() + 2);
    lbTrans->setFont(larger);
    transRow->addWidget(lbTrans, 1);
    auto* buttons = new QVBoxLayout;
    btnAdd = Named(new QPushButton(QStringLiteral("Добавить..."), this), "btnAdd");
    btnEdit = Named(new QPushButton(QStringLiteral("Правка..."), this), "btnEdit");
    btnDelete = Named(new QPushButton(QStringLiteral("Удалить"), this), "btnDelete");
    btnWordUp = Named(new QPushButton(QStringLiteral("↑"), this), "btnWordUp");
    btnWordDown = Named(new QPushButton(QStringLiteral("↓"), this), "btnWordDown");
    btnWordUp->setToolTip(QStringLiteral("Повысить приоритет перевода"));
    btnWordDown->setToolTip(QStringLiteral("Понизить приоритет перевода"));
    for (QPushButton* b : {btnAdd, btnEdit, btnDelete, btnWordUp, btnWordDown}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    transRow->addLayout(buttons);
    layout->addLayout(transRow);

    gbLinks = Named(new QGroupBox(QStringLiteral("Связи слова с переводами"), this), "gbLinks");
    auto* links = new QGridLayout(gbLinks);
    const char* const linkNames[4] = {"cbLink11", "cbLink12", "cbLink21", "cbLink22"};
    for (size_t i = 0; i < 4; ++i) {
        cbLinks[i] = Named(new QCheckBox(gbLinks), linkNames[i]);
        MarkRuntimeText(*cbLinks[i]);  // the linked forms
        links->addWidget(cbLinks[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
        // Every toggle stores all four boxes at once through LinkBoxChanged.
        connect(cbLinks[i], &QCheckBox::toggled, this, &TfrmSlovo::LinkBoxChanged);
    }
    layout->addWidget(gbLinks);

    gbDopInfo = Named(new QGroupBox(QStringLiteral("Дополнительная информация"), this), "gbDopInfo");
    auto* extras = new QVBoxLayout(gbDopInfo);
    cbGender = Named(new QComboBox(gbDopInfo), "cbGender");
    MarkRuntimeText(*cbGender);  // genders, cases and themes are named in the word's language
    // The items follow the gender codes upward from kRodUndefined, which is the order ShowExtras
    // and StoreExtras use as combo indices.
    for (int gender = kRodUndefined; gender <= kRodPlural; ++gender)
        cbGender->addItem(FromCp1251(GenderName(SourceLang, gender)));
    cbProperName = Named(new QCheckBox(QStringLiteral("Имя Собственное"), gbDopInfo), "cbProperName");
    cbAbbr = Named(new QCheckBox(QStringLiteral("АББРЕВИАТУРА"), gbDopInfo), "cbAbbr");
    for (QWidget* w : {static_cast<QWidget*>(cbGender), static_cast<QWidget*>(cbProperName),
                       static_cast<QWidget*>(cbAbbr)})
        extras->addWidget(w);
    pnlGlagol = Named(new QWidget(gbDopInfo), "pnlGlagol");
    auto* verbCases = new QHBoxLayout(pnlGlagol);
    verbCases->setContentsMargins(0, 0, 0, 0);
    cbNevozvGlag = Named(new QComboBox(pnlGlagol), "cbNevozvGlag");
    MarkRuntimeText(*cbNevozvGlag);
    // Cases 1–5 are offered for a non-reflexive verb, but only 2, 3 and 5 for a reflexive one.
    // VerbCaseItem/Code and ReflexiveCaseItem/Code convert between these combo indices and the
    // stored codes.
    for (int c = 1; c <= 5; ++c) cbNevozvGlag->addItem(FromCp1251(CaseName(SourceLang, c)));
    cbVozvGlag = Named(new QComboBox(pnlGlagol), "cbVozvGlag");
    MarkRuntimeText(*cbVozvGlag);
    for (int c : {2, 3, 5}) cbVozvGlag->addItem(FromCp1251(CaseName(SourceLang, c)));
    verbCases->addWidget(cbNevozvGlag);
    verbCases->addWidget(cbVozvGlag);
    extras->addWidget(pnlGlagol);
    gbPadegs = Named(new QGroupBox(gbDopInfo), "gbPadegs");
    auto* cases = new QHBoxLayout(gbPadegs);
    const char* const caseBoxes[6] = {"cbP1", "cbP2", "cbP3", "cbP4", "cbP5", "cbP6"};
    for (size_t i = 0; i < 6; ++i) {
        // Box i stands for case i + 1 and is labelled with the first four letters of that case's
        // name. Its bit in extras.Cases is 1 << (i + 1).
        cbP[i] = Named(new QCheckBox(FromCp1251(CaseName(SourceLang, static_cast<int>(i) + 1)).left(4), gbPadegs),
                       caseBoxes[i]);
        MarkRuntimeText(*cbP[i]);
        cases->addWidget(cbP[i]);
    }
    extras->addWidget(gbPadegs);
    pnlSamples = Named(new QLabel(gbDopInfo), "pnlSamples");
    MarkRuntimeText(*pnlSamples);
    pnlSamples->setToolTip(QStringLiteral("Употребление слова с последующим существительным"));
    pnlSamples->setWordWrap(true);
    extras->addWidget(pnlSamples);
    layout->addWidget(gbDopInfo);

    gbGlossary = Named(new QGroupBox(QStringLiteral("Глоссарий"), this), "gbGlossary");
    auto* glossary = new QVBoxLayout(gbGlossary);
    mmGlossary = Named(new QPlainTextEdit(gbGlossary), "mmGlossary");
    mmGlossary->setTabChangesFocus(true);
    mmGlossary->setMaximumHeight(80);
    // The glossary box is filtered so its text is saved on focus loss and typed keys can be
    // remapped; see eventFilter.
    mmGlossary->installEventFilter(this);
    glossary->addWidget(mmGlossary);
    layout->addWidget(gbGlossary);

    gbTheme = Named(new QGroupBox(QStringLiteral("Тематика"), this), "gbTheme");
    auto* themes = new QHBoxLayout(gbTheme);
    pnlThemeOfSource = Named(new QLabel(gbTheme), "pnlThemeOfSource");
    pnlThemeOfTrans = Named(new QLabel(gbTheme), "pnlThemeOfTrans");
    MarkRuntimeText(*pnlThemeOfSource);
    MarkRuntimeText(*pnlThemeOfTrans);
    auto* btnSourceTheme = Named(new QToolButton(gbTheme), "btnSourceTheme");
    auto* btnTransTheme = Named(new QToolButton(gbTheme), "btnTransTheme");
    for (QLabel* panel : {pnlThemeOfSource, pnlThemeOfTrans}) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(60);
        // Both panels are filtered so that a double click opens a theme picker.
        panel->installEventFilter(this);
    }
    for (QToolButton* b : {btnSourceTheme, btnTransTheme}) b->setText(QStringLiteral("..."));
    themes->addWidget(pnlThemeOfSource, 1);
    themes->addWidget(btnSourceTheme);
    themes->addWidget(pnlThemeOfTrans, 1);
    themes->addWidget(btnTransTheme);
    layout->addWidget(gbTheme);
    // Without advanced translation the window keeps only the words and their translations.
    for (QGroupBox* group : {gbLinks, gbDopInfo, gbGlossary, gbTheme}) group->setVisible(Settings.AdvTrans);

    auto* done = Named(new QPushButton(QStringLiteral("Готово"), this), "btnDone");
    done->setDefault(true);
    layout->addWidget(done, 0, Qt::AlignRight);

    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmSlovo::AddTranslation);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmSlovo::EditTranslation);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmSlovo::DeleteTranslation);
    connect(btnWordUp, &QPushButton::clicked, this, [this] { MovePriority(true); });
    connect(btnWordDown, &QPushButton::clicked, this, [this] { MovePriority(false); });
    connect(btnSourceTheme, &QToolButton::clicked, this, &TfrmSlovo::ChooseSourceTheme);
    connect(btnTransTheme, &QToolButton::clicked, this, &TfrmSlovo::ChooseTranslationTheme);
    connect(grdWords, &QTableWidget::itemSelectionChanged, this, &TfrmSlovo::ShowRow);
    connect(grdWords, &QTableWidget::cellDoubleClicked, this, &TfrmSlovo::BrowseRow);
    // A new current translation refreshes its links and theme. ShowLinks ignores the signal while
    // ShowRow is refilling the list.
    connect(lbTrans, &QListWidget::currentRowChanged, this, [this] {
        ShowLinks();
        ShowThemes();
    });
    connect(lbTrans, &QListWidget::itemDoubleClicked, this, [this] {
        const int row = Row(), trans = Trans();
        // A double-clicked translation opens the target-language browser on that translation's
        // entry.
        if (trans >= 0) Browse(TargetLang, Article.Rows[static_cast<size_t>(row)].Trans[static_cast<size_t>(trans)].No);
    });
    // Each extra is stored as soon as it changes. Only the two noun flag boxes pass themselves in,
    // so they can be unchecked again on a conflict.
    connect(cbGender, &QComboBox::currentIndexChanged, this, [this] { ExtrasChanged(nullptr); });
    connect(cbNevozvGlag, &QComboBox::currentIndexChanged, this, [this] { ExtrasChanged(nullptr); });
    connect(cbVozvGlag, &QComboBox::currentIndexChanged, this, [this] { ExtrasChanged(nullptr); });
    for (QCheckBox* box : {cbProperName, cbAbbr})
        connect(box, &QCheckBox::toggled, this, [this, box] { ExtrasChanged(box); });
    for (QCheckBox* box : cbP) connect(box, &QCheckBox::toggled, this, [this] { ExtrasChanged(nullptr); });
    resize(480, Settings.AdvTrans ? 720 : 520);
    // Where the user left the editor; one opened inside another sits a little below it.
    if (const TFormPlacement& at = Settings.FormPlacements[kArticlePlacement]; at.Width > 0 && at.Height > 0) {
        // Only a nested editor is shifted, 10 px right and 15 px down, from the geometry saved by
        // the outermost one.
        const int shift = nesting > 1 ? 1 : 0;
        setGeometry(at.Left + 10 * shift, at.Top + 15 * shift, at.Width, at.Height);
    }
    // Builds the article and selects the requested row. A translation number of 0 leaves the
    // translation choice to ShowRow.
    Rebuild(no, participleSlot, negated, 0);
    // The requested word is shown with two of its neighbours above it.
    const int row = Article.RowOf(no, participleSlot, negated);
    // For example, row 5 of 8 scrolls row 3 to the top. With four rows or fewer everything fits,
    // and nothing is scrolled.
    if (row >= 2 && Article.Rows.size() > 4)
        grdWords->scrollToItem(grdWords->item(row - 2, 0), QAbstractItemView::PositionAtTop);
}

TfrmSlovo::~TfrmSlovo() {
    // Only the outermost editor writes its geometry, so nested editors, which open shifted, never
    // move the saved place.
    if (nesting == 1) Settings.FormPlacements[kArticlePlacement] = {x(), y(), width(), height()};
    --nesting;
}

int TfrmSlovo::Row() const {
    const int row = grdWords->currentRow();
    // With no current row the first row is used, so the buttons act on row 0. The result is -1
    // only when the article is empty.
    return row >= 0 && row < static_cast<int>(Article.Rows.size()) ? row : (Article.Rows.empty() ? -1 : 0);
}

int TfrmSlovo::Trans() const {
    const int row = Row();
    if (row < 0) return -1;
    const int trans = lbTrans->currentRow();
    const int count = static_cast<int>(Article.Rows[static_cast<size_t>(row)].Trans.size());
    // Likewise, translation 0 is used when none is current, and -1 when the row has no
    // translations.
    return trans >= 0 && trans < count ? trans : (count > 0 ? 0 : -1);
}

bool TfrmSlovo::HasTranslation() const {
    // True only when the row found is the opened entry itself, with the same participle slot and
    // negation, and it has at least one translation.
    const int row = Article.RowOf(no_, slot_, negated_);
    if (row < 0) return false;
    const TArticleRow& r = Article.Rows[static_cast<size_t>(row)];
    return r.No == no_ && r.ParticipleSlot == slot_ && r.Negated == negated_ && !r.Trans.empty();
}

void TfrmSlovo::Rebuild(int32_t rowNo, int rowSlot, bool rowNegated, int32_t transNo) {
    // This must run before Build, while glossaryRow_ still indexes the old rows; otherwise edited
    // glossary text would be lost in the refill.
    StoreGlossary();  // while its row is where it was
    // The article is always built around the opened entry. The rowNo, rowSlot and rowNegated
    // arguments only choose which row is selected afterwards.
    Article.Build(no_, slot_, negated_);
    if (Article.Rows.empty()) {
        // Rows stays empty, which EditWordArticle checks before it would run the dialog.
        QDialog::reject();  // the entry is gone
        return;
    }
    // selectRow below would fire ShowRow through itemSelectionChanged. The flag stops that, so
    // ShowRow runs exactly once, after the table is complete.
    refreshing_ = true;
    grdWords->setRowCount(static_cast<int>(Article.Rows.size()));
    for (size_t i = 0; i < Article.Rows.size(); ++i)
        grdWords->setItem(static_cast<int>(i), 0, new QTableWidgetItem(FromCp1251(Article.Rows[i].Shown())));
    grdWords->resizeRowsToContents();
    const bool ownRow = !IsCollocNo(no_) && slot_ == 0;
    stLemma->setVisible(ownRow);
    findChild<QLabel*>(QStringLiteral("lblSimilarWords"))->setVisible(ownRow);
    // The lemma shown is always that of the opened entry, whichever row is selected.
    stLemma->setText(FromCp1251(Article.Rows[static_cast<size_t>(Article.RowOf(no_, slot_, negated_))].Lemma));
    const int row = Article.RowOf(rowNo, rowSlot, rowNegated);
    grdWords->selectRow(row);
    refreshing_ = false;
    ShowRow();
    const auto& trans = Article.Rows[static_cast<size_t>(row)].Trans;
    for (size_t i = 0; i < trans.size(); ++i)
        if (trans[i].No == transNo) lbTrans->setCurrentRow(static_cast<int>(i));
}

void TfrmSlovo::RebuildKeeping() {
    // A change can reorder translations, so the current row and translation are reselected by
    // their numbers. The translation number is 0 when the row has no translations.
    const int row = Row(), trans = Trans();
    if (row < 0) return;
    const TArticleRow& r = Article.Rows[static_cast<size_t>(row)];
    Rebuild(r.No, r.ParticipleSlot, r.Negated, trans >= 0 ? r.Trans[static_cast<size_t>(trans)].No : 0);
}

void TfrmSlovo::ShowRow() {
    if (refreshing_) return;
    const int row = Row();
    if (row < 0) return;
    // Moving to another row first saves the glossary of the row that was shown before.
    if (row != glossaryRow_) StoreGlossary();
    refreshing_ = true;
    const TArticleRow& r = Article.Rows[static_cast<size_t>(row)];
    stWordKind->setText(Msg(TMsg::ArticleKind).arg(FromCp1251(KindName(SourceLang, r.Kind))));
    lbTrans->clear();
    // Each addItem can fire currentRowChanged. ShowLinks returns early under refreshing_ and is
    // called explicitly at the end instead.
    for (const TArticleTrans& t : r.Trans) lbTrans->addItem(TransText(t));
    if (!r.Trans.empty()) lbTrans->setCurrentRow(0);
    ShowExtras(r, row);
    // A word the translator treats specially is shown, not changed.
    const bool isProtected = !IsCollocNo(r.No) && editors_.Module.IsProtectedWord(SourceLang, r.No);
    // The "!" button marks a word the translator treats specially; its translations and extras are
    // then locked below.
    sbSpecWord->setVisible(isProtected);
    for (QWidget* w : {static_cast<QWidget*>(gbDopInfo), static_cast<QWidget*>(gbLinks),
                       static_cast<QWidget*>(lbTrans), static_cast<QWidget*>(btnAdd)})
        w->setEnabled(!isProtected);
    // Edit and Delete need at least one translation. ShowLinks then narrows Edit further by
    // reading Delete's state, so this must happen before ShowLinks runs.
    btnEdit->setEnabled(!isProtected && !r.Trans.empty());
    btnDelete->setEnabled(!isProtected && !r.Trans.empty());
    glossaryRow_ = row;
    // The box is disabled for rows without a glossary, which also makes StoreGlossary skip them.
    mmGlossary->setEnabled(Article.HasGlossary(row));
    // glossaryShown_ is the text StoreGlossary compares against, so unchanged text is not written
    // back.
    glossaryShown_ = FromCp1251(Article.Glossary(row));
    mmGlossary->setPlainText(glossaryShown_);
    refreshing_ = false;
    ShowLinks();
    ShowThemes();
}

void TfrmSlovo::ShowExtras(const TArticleRow& r, int row) {
    const TArticleExtras extras = Article.Extras(row);
    // Only the controls that suit the row's kind are shown. All of them are filled regardless, so
    // StoreExtras reads back values consistent with the stored extras.
    const bool noun = r.Kind == kNoun, verb = IsVerb(r.Kind);
    for (QWidget* w : {static_cast<QWidget*>(cbGender), static_cast<QWidget*>(cbProperName),
                       static_cast<QWidget*>(cbAbbr)})
        w->setVisible(noun);
    pnlGlagol->setVisible(verb);
    gbPadegs->setVisible(r.Kind == kUnchangeable);
    // Links appear only for nouns and verbs, and only in advanced mode.
    gbLinks->setVisible(Settings.AdvTrans && (noun || verb));
    cbGender->setCurrentIndex(extras.Gender);
    cbProperName->setChecked(extras.ProperName);
    cbAbbr->setChecked(extras.Abbreviation);
    cbNevozvGlag->setCurrentIndex(TWordArticle::VerbCaseItem(extras.VerbCase));
    cbVozvGlag->setCurrentIndex(TWordArticle::ReflexiveCaseItem(extras.ReflexiveCase));
    // Bit c + 1 of Cases drives box c. Cases = 6 (bits 1 and 2) checks the first two boxes; bit 0
    // has no box.
    for (size_t c = 0; c < cbP.size(); ++c) cbP[c]->setChecked(extras.Cases & (1 << (c + 1)));
    pnlSamples->setText(FromCp1251(Article.Samples(row)));
}

void TfrmSlovo::ShowLinks() {
    if (refreshing_) return;
    const int row = Row(), trans = Trans();
    refreshing_ = true;
    const TArticleRow* r = row >= 0 ? &Article.Rows[static_cast<size_t>(row)] : nullptr;
    const TArticleTrans* t = trans >= 0 ? &r->Trans[static_cast<size_t>(trans)] : nullptr;
    // Box i links from[i] to to[i], a singular or plural source lemma to a singular or plural
    // translation form. Without a translation all pointers stay null.
    const std::string* from[4] = {};
    const std::string* to[4] = {};
    if (t) {
        from[0] = &r->SgLemma, to[0] = &t->SgForm;
        from[1] = &r->SgLemma, to[1] = &t->PlForm;
        from[2] = &r->PlLemma, to[2] = &t->SgForm;
        from[3] = &r->PlLemma, to[3] = &t->PlForm;
    }
    // Links apply only to noun and verb rows, and only to translations that are not participle
    // links.
    const bool linked = r && (r->Kind == kNoun || IsVerb(r->Kind)) && t && t->ParticipleSlot == 0;
    int dropped = 0;  // flags set for a pair of forms that does not exist
    for (size_t i = 0; i < 4; ++i) {
        QCheckBox* box = cbLinks[i];
        // A box is usable only when both forms of its pair exist.
        const bool enabled = linked && !from[i]->empty() && !to[i]->empty();
        box->setEnabled(enabled);
        box->setText(enabled ? FromCp1251(*from[i]) + " --> " + FromCp1251(*to[i]) : QString());
        box->setChecked(enabled && (t->LinkFlags & kLinkFlag[i]));
        // Flags stored for a pair with a missing form are collected. For example, LinkFlags 9 with
        // an empty plural lemma drops 8 and keeps 1.
        if (linked && !enabled && (t->LinkFlags & kLinkFlag[i])) dropped |= kLinkFlag[i];
    }
    for (size_t pair = 0; pair < 2; ++pair) {
        QCheckBox* a = cbLinks[2 * pair];
        QCheckBox* b = cbLinks[2 * pair + 1];
        // Each source form, pair 0 for singular and pair 1 for plural, should link to some
        // translation form. When a pair has a usable box but none is checked, both boxes turn red
        // and each usable one gets a "!!! " prefix.
        const bool red = (a->isEnabled() || b->isEnabled()) && !a->isChecked() && !b->isChecked();
        for (QCheckBox* box : {a, b}) {
            box->setStyleSheet(red ? QStringLiteral("color: red") : QString());
            if (red && box->isEnabled()) box->setText("!!! " + box->text());
        }
    }
    // A collocation's editor is reached through a hook, which may be missing.
    btnEdit->setEnabled(btnDelete->isEnabled() && t &&
                        ((t->ParticipleSlot != 0 && TargetLang == kBelarusian) || !IsCollocNo(t->No) ||
                         BrowserHooks().EditCollocation));
    const bool editable = t && lbTrans->isEnabled();  // not for a protected word
    // Up is allowed while the translation is not first or its priority is above 0. Down is allowed
    // while it is not last or its priority is below 3. t is read only when editable is true, which
    // implies t exists.
    btnWordUp->setEnabled(editable && (trans > 0 || t->Priority != 0));
    btnWordDown->setEnabled(editable && (trans + 1 < static_cast<int>(r->Trans.size()) || t->Priority < 3));
    refreshing_ = false;
    if (dropped && Settings.AdvTrans) {  // only what the user can see is corrected
        const int32_t rowNo = r->No, transNo = t->No;
        const int slot = r->ParticipleSlot;
        const bool negated = r->Negated;
        // The corrected flags are stored and the article is rebuilt. On that second pass nothing
        // is dropped, so the correction does not repeat.
        Article.SetLinkFlags(row, trans, t->LinkFlags & ~dropped);
        Rebuild(rowNo, slot, negated, transNo);
    }
}

void TfrmSlovo::ShowThemes() {
    const int row = Row(), trans = Trans();
    // When no label is found, both the abbreviation and its tooltip name are cleared.
    auto show = [](QLabel* panel, std::optional<TWordArticle::TThemeLabel> label) {
        panel->setText(label ? FromCp1251(label->Abbr) : QString());
        panel->setToolTip(label ? FromCp1251(label->Name) : QString());
    };
    show(pnlThemeOfSource, row >= 0 ? Article.ThemeLabel(Article.Extras(row).Theme, SourceLang) : std::nullopt);
    // A translation's theme is the high byte of its TargetTag taken as 16 bits, so 0x0503 gives
    // theme 5.
    const int theme = trans >= 0
                          ? (static_cast<uint16_t>(Article.Rows[static_cast<size_t>(row)].Trans[static_cast<size_t>(trans)].TargetTag) >> 8)
                          : -1;
    show(pnlThemeOfTrans, theme >= 0 ? Article.ThemeLabel(theme, TargetLang) : std::nullopt);
}

void TfrmSlovo::LinkBoxChanged() {
    // Ignores the toggles that ShowLinks itself causes while refilling the boxes.
    if (refreshing_) return;
    const int row = Row(), trans = Trans();
    if (trans < 0) return;
    int flags = 0;
    // The four boxes are read back, in kLinkFlag order, into one flag set that replaces the stored
    // flags.
    for (size_t i = 0; i < 4; ++i)
        if (cbLinks[i]->isChecked()) flags |= kLinkFlag[i];
    Article.SetLinkFlags(row, trans, flags);
    RebuildKeeping();
}

void TfrmSlovo::ExtrasChanged(QCheckBox* clicked) {
    if (refreshing_) return;
    const int row = Row();
    if (row < 0) return;
    // Only the proper-name and abbreviation boxes pass themselves in, so only they are checked for
    // conflicts here.
    if (clicked) {
        TArticleExtras flags;
        flags.ProperName = cbProperName->isChecked();
        flags.Abbreviation = cbAbbr->isChecked();
        // A combination that NounFlagsConflict rejects triggers a warning, and the box just
        // clicked is unchecked again; nothing is stored.
        if (const auto conflict = TWordArticle::NounFlagsConflict(flags)) {
            editors_.Prompter.Ask(this, QStringLiteral("Warning"), MessageText(*conflict), TButtons::Ok, TIcon::Warning,
                                  TAnswer::Ok);
            refreshing_ = true;  // the unchecking is no click of the user's
            clicked->setChecked(false);
            refreshing_ = false;
            grdWords->setFocus();
            return;
        }
    }
    // The theme is kept as it is stored; only ChooseSourceTheme changes it.
    StoreExtras(Article.Extras(row).Theme, false);
    grdWords->setFocus();
}

void TfrmSlovo::StoreExtras(int theme, bool propagateTheme) {
    const int row = Row();
    TArticleExtras extras;
    // Every extra is collected from the widgets, hidden ones included, so values belonging to
    // other kinds are written back as ShowExtras set them.
    extras.Gender = cbGender->currentIndex();
    extras.ProperName = cbProperName->isChecked();
    extras.Abbreviation = cbAbbr->isChecked();
    extras.VerbCase = TWordArticle::VerbCaseCode(cbNevozvGlag->currentIndex());
    extras.ReflexiveCase = TWordArticle::ReflexiveCaseCode(cbVozvGlag->currentIndex());
    for (size_t c = 0; c < cbP.size(); ++c)
        if (cbP[c]->isChecked()) extras.Cases |= 1 << (c + 1);
    extras.Theme = theme;
    const TArticleRow& r = Article.Rows[static_cast<size_t>(row)];
    // The numbers are copied before storing because Rebuild replaces Article.Rows, which r refers
    // into.
    const int32_t rowNo = r.No;
    const int slot = r.ParticipleSlot;
    const bool negated = r.Negated;
    const int trans = Trans();
    const int32_t transNo = trans >= 0 ? r.Trans[static_cast<size_t>(trans)].No : 0;
    // When the article corrects the values it returns a message, which the user sees. Rebuild then
    // shows what was actually stored.
    if (const auto corrected = Article.StoreExtras(row, extras, propagateTheme))
        editors_.Prompter.Ask(this, QStringLiteral("Warning"), MessageText(*corrected), TButtons::Ok, TIcon::Warning,
                              TAnswer::Ok);
    Rebuild(rowNo, slot, negated, transNo);
}

void TfrmSlovo::StoreGlossary() {
    // Nothing is stored when the remembered row no longer exists, when the row has no glossary
    // (the box is disabled), or when the text is unchanged.
    if (glossaryRow_ < 0 || glossaryRow_ >= static_cast<int>(Article.Rows.size()) || !mmGlossary->isEnabled()) return;
    const QString text = mmGlossary->toPlainText();
    if (text == glossaryShown_) return;
    Article.StoreGlossary(glossaryRow_, ToEngine(text).text);
    glossaryShown_ = text;
}

void TfrmSlovo::ChooseSourceTheme() {
    const int row = Row();
    // Participle rows do not offer a theme of their own.
    if (row < 0 || Article.Rows[static_cast<size_t>(row)].IsParticiple()) return;
    int theme = Article.Extras(row).Theme;
    if (!SelectThemes(editors_.Module, SourceLang, false, theme, this)) return;
    bool propagate = false;
    // The user is asked, with No as the default, whether the new theme should also go to the row's
    // translations. The question is asked only when the row has translations.
    if (!Article.Rows[static_cast<size_t>(row)].Trans.empty()) {
        const auto label = Article.ThemeLabel(theme, SourceLang);
        const TEditMessage question = TWordArticle::ThemeToTranslationsQuestion(label ? label->Name : std::string());
        propagate = editors_.Prompter.Ask(this, QStringLiteral("Warning"), MessageText(question), TButtons::YesNo,
                                          TIcon::Question, TAnswer::No) == TAnswer::Yes;
    }
    StoreExtras(theme, propagate);
}

void TfrmSlovo::ChooseTranslationTheme() {
    const int row = Row(), trans = Trans();
    if (trans < 0) return;
    const TArticleTrans& t = Article.Rows[static_cast<size_t>(row)].Trans[static_cast<size_t>(trans)];
    // The current theme is the high byte of the translation's 16-bit TargetTag, the same value
    // ShowThemes displays.
    int theme = static_cast<uint16_t>(t.TargetTag) >> 8;
    if (!SelectThemes(editors_.Module, TargetLang, false, theme, this)) return;
    Article.SetTranslationTheme(row, trans, theme);
    RebuildKeeping();
}

// The browser of the entry's own kind, words or collocations, on it.
void TfrmSlovo::Browse(int lang, int32_t no) {
    if (IsCollocNo(no)) BrowseCollocations(editors_.Module, editors_.Prompter, lang, this, no);
    else BrowseWords(editors_.Module, editors_.Prompter, lang, this, no);
    // The browser may have changed the dictionary, so the article is rebuilt and the selection
    // kept.
    RebuildKeeping();
}

void TfrmSlovo::BrowseRow() {
    // The glossary is saved before the browser takes over.
    StoreGlossary();
    const int row = Row();
    if (row >= 0) Browse(SourceLang, Article.Rows[static_cast<size_t>(row)].No);
}

void TfrmSlovo::AddTranslation() {
    const int row = Row();
    // btnAdd is checked as well because the Insert key calls this method directly, even for a
    // protected word.
    if (row < 0 || !btnAdd->isEnabled()) return;
    // The row is taken by value because Rebuild below replaces the rows.
    const TArticleRow r = Article.Rows[static_cast<size_t>(row)];
    TTranslationSource source{r.No, r.Lemma, r.Kind, 0, r.ParticipleSlot, r.Negated, r.Osnova, {}};
    for (const TArticleTrans& t : r.Trans) source.Existing.push_back(t.Text);
    // The new translation's tag template starts from the row's theme. A noun's template also
    // carries its proper-name and abbreviation flags, and participle rows get no template here.
    if (r.Kind == kNoun) {
        const TArticleExtras extras = Article.Extras(row);
        source.TagTemplate = EncodeWordTag(
            kNoun, {.theme = static_cast<uint8_t>(extras.Theme), .b = extras.ProperName, .c = extras.Abbreviation});
    } else if (!r.IsParticiple()) {
        source.TagTemplate = EncodeWordTag(r.Kind, {.theme = static_cast<uint8_t>(Article.Extras(row).Theme)});
    }
    // Held for the whole edit and released when the method returns.
    TEditInProgress editing;
    const int32_t added = app::AddTranslation(editors_, source);
    // Selects the translation just added, by the number AddTranslation returned.
    Rebuild(r.No, r.ParticipleSlot, r.Negated, added);
}

void TfrmSlovo::EditTranslation() {
    const int row = Row(), trans = Trans();
    if (trans < 0) return;
    const TArticleRow r = Article.Rows[static_cast<size_t>(row)];
    const TArticleTrans t = r.Trans[static_cast<size_t>(trans)];
    int32_t no = t.No;
    TEditInProgress editing;
    if (t.ParticipleSlot != 0 && TargetLang == kBelarusian) {
        // A participle link: its clause, which may name another verb, participle or negation.
        int slot = t.ParticipleSlot;
        bool negated = t.Negated;
        // The clause editor may return another entry number, slot or negation, and the link is
        // pointed at whatever it returns.
        if (!EditParticipleClause(editors_, this, {}, no, slot, negated)) return;
        Article.SetParticipleTarget(row, trans, no, slot, negated);
    } else if (IsCollocNo(t.No)) {
        // The collocation editors are reached through the browsers' hook.
        if (!BrowserHooks().EditCollocation ||
            !BrowserHooks().EditCollocation(this, editors_.Module, TargetLang, no))
            return;
    } else {
        const int target = TargetLang;
        TLanguageSwitch language(editors_.Module, target);
        // The forms are edited with the target language switched on for the duration. The
        // lower-cased translation text and its tag are passed in, and no may come back changed.
        if (!EditWordForms(editors_, target, r.Kind, LowerCaseCyr(t.Text), t.TargetTag, no)) return;
    }
    // no may now name another entry, so the edited or newly chosen translation is selected by that
    // number.
    Rebuild(r.No, r.ParticipleSlot, r.Negated, no);
}

void TfrmSlovo::DeleteTranslation() {
    const int row = Row(), trans = Trans();
    if (trans < 0) return;
    const TArticleRow r = Article.Rows[static_cast<size_t>(row)];
    // Only Yes deletes the translation; No and Cancel both keep it.
    if (editors_.Prompter.Ask(this, QStringLiteral("Confirm"),
                              Msg(TMsg::ConfirmDeleteTranslation).arg(FromCp1251(r.Trans[static_cast<size_t>(trans)].Text)),
                              TButtons::YesNoCancel, TIcon::Question, TAnswer::No) != TAnswer::Yes)
        return;
    Article.DeleteTranslation(row, trans);
    Rebuild(r.No, r.ParticipleSlot, r.Negated, 0);
}

void TfrmSlovo::MovePriority(bool up) {
    const int row = Row(), trans = Trans();
    if (trans < 0) return;
    const TArticleRow& r = Article.Rows[static_cast<size_t>(row)];
    const TArticleTrans& t = r.Trans[static_cast<size_t>(trans)];
    // Confirmation is asked only when TouchesExclusive reports that the move involves exclusive
    // priority.
    if (TWordArticle::TouchesExclusive(t.Priority, up) &&
        editors_.Prompter.Ask(this, QStringLiteral("Confirm"),
                              Msg(TMsg::ConfirmExclusivePriority),
                              TButtons::YesNoCancel, TIcon::Question, TAnswer::No) != TAnswer::Yes)
        return;
    const int32_t rowNo = r.No, transNo = t.No;
    const int slot = r.ParticipleSlot;
    const bool negated = r.Negated;
    Article.MovePriority(row, trans, up);
    Rebuild(rowNo, slot, negated, transNo);
}

void TfrmSlovo::accept() {
    StoreGlossary();
    bool answered = false;
    // A question is asked at most once: after a Yes, later questions are skipped, while a No keeps
    // the editor open. The first error is shown, its row and translation are selected, and the
    // editor stays open.
    for (const TWordArticle::TCloseProblem& p : Article.CloseProblems(Settings.CheckUntranslated)) {
        if (p.question) {
            if (answered) continue;
            if (editors_.Prompter.Ask(this, QStringLiteral("Confirm"), MessageText(p.message), TButtons::YesNo,
                                      TIcon::Warning, TAnswer::No) != TAnswer::Yes) {
                grdWords->setFocus();
                return;
            }
            answered = true;
            continue;
        }
        editors_.Prompter.Ask(this, QStringLiteral("Error"), MessageText(p.message), TButtons::Ok, TIcon::Error,
                              TAnswer::Ok);
        grdWords->selectRow(p.row);
        if (p.trans >= 0) lbTrans->setCurrentRow(p.trans);
        grdWords->setFocus();
        return;
    }
    QDialog::accept();
}

// Escape closes as "Готово" does: every change is already stored, so the
// links are checked the same way.
void TfrmSlovo::reject() {
    // With no rows, because the entry is gone, there is nothing to check before closing.
    if (Article.Rows.empty()) QDialog::reject();
    else accept();
}

void TfrmSlovo::keyPressEvent(QKeyEvent* event) {
    // Insert without modifiers adds a translation, exactly like the "Добавить..." button.
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        AddTranslation();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmSlovo::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the glossary box stores its text.
    if (watched == mmGlossary && event->type() == QEvent::FocusOut) StoreGlossary();
    // The glossary is text of the source language: typed as if its keyboard layout were on.
    if (watched == mmGlossary && event->type() == QEvent::KeyPress && Settings.ChangeKeyb) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const std::string typed = ToEngine(key->text()).text;
        // Only a single typed character without Ctrl or Alt is remapped. When LayoutLetter returns
        // the same letter, normal typing goes ahead.
        if (typed.size() == 1 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const char letter = LayoutLetter(SourceLang, typed[0]);
            if (letter != typed[0]) {
                mmGlossary->insertPlainText(FromCp1251(std::string(1, letter)));
                return true;
            }
        }
    }
    // Either theme panel opens the picker of the word's own theme.
    if ((watched == pnlThemeOfSource || watched == pnlThemeOfTrans) && event->type() == QEvent::MouseButtonDblClick) {
        ChooseSourceTheme();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool EditWordArticle(TWordEditors& editors, int32_t no) {
    TfrmSlovo dialog(editors, no);
    // The constructor rejects the dialog when the entry yields no rows, and the dialog is then
    // never shown.
    if (dialog.Article.Rows.empty()) return false;
    dialog.exec();
    // Returns whether the opened entry has translations after closing, however the dialog was
    // closed.
    return dialog.HasTranslation();
}

}  // namespace kunimor::app

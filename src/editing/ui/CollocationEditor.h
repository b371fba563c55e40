#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editing/CollocDraft.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kunimor::app {

class TPrompter;
struct TWordEditors;

// "Редактирование словосочетания": one row of controls per word of the
// draft; the draft decides what each change means, the dialog shows it.
class TfrmEdColloc : public QDialog {
    Q_OBJECT
public:
    // Saves under number (below 1: a new collocation) with tag.
    TfrmEdColloc(TCollocDraft& draft, TPrompter& prompter, int requiredKind, int32_t number, int16_t tag,
                 QWidget* parent = nullptr);

    // Checks, saves and closes; a refusal or a failed save keeps the dialog open.
    void Done();
    int32_t SavedNo() const { return savedNo_; }

    struct TWordControls {
        QLabel* lblNo;
        QCheckBox* cbMain;
        QLineEdit* edtWord;
        QCheckBox* cbFixed;
        QComboBox* cbDelim;
        QComboBox* cbVariant;
        QLabel* stKind;
        QToolButton* btnNewVariant;
    };
    std::vector<TWordControls> Words;
    QLabel *stPreview = nullptr, *stCollocKind = nullptr;
    // The new-variant button of a row: adds a word for the row's text and
    // gives its number, or -1.
    std::function<int32_t(const std::string& text)> OnNewVariant;

private:
    void AddWordRow(QGridLayout& grid, int row);
    void ShowDraft();

    TCollocDraft& draft_;
    TPrompter& prompter_;
    int requiredKind_;
    int32_t number_;
    int16_t tag_;
    int32_t savedNo_ = -1;
};

// Edits collocation no of lang (a new one from text when text is not
// empty, stored with tag) for an entry of requiredKind (0: any) and sets
// no to the number it was saved under. True when saved.
bool EditCollocation(TWordEditors& editors, QWidget* parent, int lang, int requiredKind, const std::string& text,
                     int16_t tag, int32_t& no);

}  // namespace kunimor::app

#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

#include "editing/ParticipleClause.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kunimor::app {

class TPrompter;
struct TWordEditors;

// "Редактирование беларуского словосочетания-причастия спец. вида": the
// verb after the relative word and which verb (or verb collocation) and
// participle it is.
class TfrmEdSpecColloc : public QDialog {
    Q_OBJECT
public:
    TfrmEdSpecColloc(TParticipleClause& clause, TPrompter& prompter, QWidget* parent = nullptr);

    // Closes when a variant is chosen; otherwise says so and stays open.
    void Done();

    QLabel *lblRelative = nullptr, *stKind = nullptr;
    QLineEdit* edtVerb = nullptr;
    QComboBox* cbVariant = nullptr;
    QToolButton* btnNewVariant = nullptr;
    // The new-variant button: adds a word for the verb text and gives its
    // number, or -1.
    std::function<int32_t(const std::string& verb)> OnNewVariant;

private:
    void ShowClause();

    TParticipleClause& clause_;
    TPrompter& prompter_;
};

// Edits a participle clause: parsed from text (the words after the relative
// word) when it is not empty, else rebuilt from no, code and negation.
// When saved (true) they receive the chosen verb or collocation, its
// participle code and the negation.
bool EditParticipleClause(TWordEditors& editors, QWidget* parent, const std::string& text, int32_t& no, int& code,
                          bool& negation);

}  // namespace kunimor::app

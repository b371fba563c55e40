#pragma once

#include <QTranslator>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/LanguageFile.h"

namespace kunimor::app {

// Sections "[Qt.Context]" of a language file hold Qt's own texts of that
// translation context ("[Qt.QFileDialog]", "[Qt.QPlatformTheme]" for the
// standard buttons...), keyed by Qt's English text, with "\" for its line
// breaks. No class name holds a dot, so no window takes them for its own.
inline constexpr std::string_view kQtSectionPrefix = "Qt.";

// Qt's own windows and buttons (the file dialog, the standard buttons, the
// edit fields' menus) in the interface language: the texts of the language
// file's Qt sections, else Qt's own translation of that language where the
// system has one (qtbase_*.qm), else Qt's English.
class TQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    // Takes the Qt sections of the forms just read for the language (a
    // file name such as "by") and puts the texts in force; Qt's windows
    // then retranslate themselves.
    void Use(const std::vector<TResForm>& forms, const std::string& language);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    std::map<std::string, QString, std::less<>> texts_;  // context + '\n' + key
    std::unique_ptr<QTranslator> qtOwn_;
};

}  // namespace kunimor::app

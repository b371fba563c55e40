/*
 * Turns the Qt sections of a language file into a QTranslator, with Qt's own qtbase catalogue for
 * that language behind it. Use rebuilds both from scratch and installs the object only when one of
 * them holds something. translate looks up the context and English text in texts_ first, then asks
 * the catalogue. Use may be called again for each language change.
 */
#include "app/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace kunimor::app {
namespace {

// Qt's name of the language a hand-written file speaks; the Latin-script
// files have none, as Qt's Cyrillic texts would not fit them.
const char* QtLanguageOf(const std::string& language) {
    if (language == "by") return "be";
    if (language == "ru") return "ru";
    if (language == "ua") return "uk";
    return nullptr;
}

// The key matches the one the file's sections give: context "QFileDialog" with source "Line
// one\nLine two" becomes "QFileDialog", a newline, then "Line one\Line two".
std::string KeyOf(std::string_view context, std::string_view source) {
    std::string key(context);
    key += '\n';
    for (char c : source) key += c == '\n' ? '\\' : c;  // the file writes Qt's line breaks as "\"
    return key;
}

}  // namespace

void TQtTexts::Use(const std::vector<TResForm>& forms, const std::string& language) {
    // Taken out before texts_ is cleared so Qt never asks a half-built translator; installing it
    // again makes Qt send its language-change event, which retranslates the windows.
    QCoreApplication::removeTranslator(this);
    texts_.clear();
    for (const TResForm& form : forms) {
        if (!form.className.starts_with(kQtSectionPrefix)) continue;
        const std::string_view context = std::string_view(form.className).substr(kQtSectionPrefix.size());
        for (std::size_t i = 0; i < form.paths.size(); ++i) {
            QString text = QString::fromStdString(form.values[i]);
            // "\r\n" is replaced before the lone "\r", so one Windows line break becomes one "\n",
            // not two.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            // For a key given twice, emplace keeps the first text.
            texts_.emplace(KeyOf(context, form.paths[i]), text);
        }
    }
    qtOwn_.reset();
    if (const char* qtLanguage = QtLanguageOf(language)) {
        auto own = std::make_unique<QTranslator>();
        if (own->load(QStringLiteral("qtbase_") + QLatin1String(qtLanguage),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qtOwn_ = std::move(own);
    }
    // If neither file texts nor a catalogue exist, the object stays out, and Qt falls back to its
    // English.
    if (!isEmpty()) QCoreApplication::installTranslator(this);
}

QString TQtTexts::translate(const char* context, const char* sourceText, const char* disambiguation, int n) const {
    if (context && sourceText) {
        const auto found = texts_.find(KeyOf(context, sourceText));
        if (found != texts_.end()) return found->second;
    }
    // An empty QString tells Qt there is no translation, so the English source text is shown.
    return qtOwn_ ? qtOwn_->translate(context, sourceText, disambiguation, n) : QString();
}

bool TQtTexts::isEmpty() const { return texts_.empty() && !qtOwn_; }

}  // namespace kunimor::app

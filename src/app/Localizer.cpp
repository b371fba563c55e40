/*
 * Applies a language file to the program's windows at run time and serves its message table.
 * LoadLanguage reads "<name>.lng" from LanguageDir into per-class form entries and resource
 * strings; TranslateComponent walks an object's class chain and, for each class with an entry,
 * sets each dotted path through SetByPath, collecting failures in errors_ rather than stopping.
 * With AutoTranslate on, an application-wide event filter translates each form of this program
 * when it is polished, so forms made after the load get the language too. The TLocalizer is a
 * single object reached through Localizer().
 */
#include "app/Localizer.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMetaProperty>
#include <QEvent>
#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

#include <fstream>
#include <iterator>

namespace kunimor::app {
namespace {

// Drops any namespace: "kunimor::app::TfrmAbout" gives "TfrmAbout", the name the language file's
// form entries use.
QString ClassName(const QMetaObject& meta) {
    const QString name = QString::fromLatin1(meta.className());
    return name.mid(name.lastIndexOf(u':') + 1);
}

bool HasProperty(const QObject& object, const char* name) { return object.metaObject()->indexOfProperty(name) >= 0; }

// The Qt property a written property name stands for on this object.
QByteArray PropertyName(const QObject& object, const QString& written) {
    // Caption maps to the first of text, title and windowTitle the object has, as for a label or
    // button, a group box or a window.
    if (written == QStringLiteral("Caption")) {
        for (const char* name : {"text", "title", "windowTitle"})
            if (HasProperty(object, name)) return name;
    }
    if (written == QStringLiteral("Hint")) return "toolTip";
    // Other names are used as written when the object has them, else with the first letter lowered
    // ("Enabled" gives "enabled"); the caller checks the result.
    const QByteArray name = written.toUtf8();
    if (HasProperty(object, name.constData())) return name;
    QString lower = written;
    if (!lower.isEmpty()) lower[0] = lower[0].toLower();
    return lower.toUtf8();
}

// Lines replace the items one by one; items beyond them go.
bool SetItems(QObject& object, const QStringList& lines) {
    // Combo items are renamed in place and extended or cut to the line count; a table takes the
    // lines as its column headers.
    if (auto* combo = qobject_cast<QComboBox*>(&object)) {
        for (int i = 0; i < lines.size(); ++i) {
            if (i < combo->count()) combo->setItemText(i, lines[i]);
            else combo->addItem(lines[i]);
        }
        while (combo->count() > lines.size()) combo->removeItem(combo->count() - 1);
        return true;
    }
    if (auto* table = qobject_cast<QTableWidget*>(&object)) {
        table->setHorizontalHeaderLabels(lines);
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(&object)) {
        for (int i = 0; i < lines.size(); ++i) {
            if (i < list->count()) list->item(i)->setText(lines[i]);
            else list->addItem(lines[i]);
        }
        while (list->count() > lines.size()) delete list->takeItem(list->count() - 1);
        return true;
    }
    // Other kinds return false, so the caller tries Items as an ordinary property.
    return false;
}

// The tab widget whose page this widget is, or null.
QTabWidget* TabsOf(QObject& page) {
    // A QTabWidget keeps its pages in a QStackedWidget, so a page's parent is the stack and the
    // stack's parent is the tab widget.
    auto* stack = qobject_cast<QStackedWidget*>(page.parent());
    return stack ? qobject_cast<QTabWidget*>(stack->parent()) : nullptr;
}

// Translates each form the first time it is shown: by then its
// constructor has put all its controls and texts in place.
class TAutoTranslator : public QObject {
public:
    explicit TAutoTranslator(TLocalizer& localizer) : QObject(qApp), localizer_(localizer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && IsForm(*watched)) localizer_.TranslateComponent(*watched);
        // Returning false lets every object still receive its event.
        return false;
    }

private:
    TLocalizer& localizer_;
};

}  // namespace

TLocalizer& Localizer() {
    static TLocalizer localizer;
    return localizer;
}

bool IsForm(const QObject& object) {
    // Only widgets whose class lies in the kunimor::app namespace count as forms; Qt's own widgets
    // are left alone.
    return object.isWidgetType() && QByteArray(object.metaObject()->className()).startsWith("kunimor::app::");
}

void MarkRuntimeText(QObject& object) { object.setProperty("runtimeText", true); }
bool HasRuntimeText(const QObject& object) { return object.property("runtimeText").toBool(); }

TLocalizer::~TLocalizer() {
    SetAutoTranslate(false);
    delete qtTexts_.data();  // leaves the application's translators with it
}

void TLocalizer::SetAutoTranslate(bool on) {
    AutoTranslate = on;
    // The filter needs a running application and is installed at most once; turning translation
    // off deletes it.
    if (on && !autoTranslator_ && qApp) {
        autoTranslator_ = new TAutoTranslator(*this);
        qApp->installEventFilter(autoTranslator_);
    } else if (!on && autoTranslator_) {
        delete autoTranslator_.data();  // leaves the application's filters with it
    }
}

bool TLocalizer::LoadLanguage(const std::string& name) {
    // Forms and errors are cleared first, so a file that cannot be read leaves no forms behind.
    forms_.clear();
    errors_.clear();
    std::string fileName = name;
    const auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // ".lng" is added unless present in any case: "by" gives "by.lng", "BY.LNG" stays.
    if (!lower(fileName).ends_with(".lng")) fileName += ".lng";
    std::ifstream in(LanguageDir / fileName, std::ios::binary);
    if (!in) {
        errors_.push_back(fileName + ": cannot be read");
        return false;
    }
    const TLanguageFile file = ReadLanguageFile(std::string(std::istreambuf_iterator<char>(in), {}));
    errors_ = file.errors;
    forms_ = file.forms;
    // A message table is taken only whole: one cut short would mix languages.
    if (file.resourceStrings && file.resourceSectionComplete) resourceStrings_ = *file.resourceStrings;
    else if (file.resourceStrings) resourceStrings_.clear();
    // A file marked incomplete keeps its forms and errors but changes neither the language name
    // nor the windows, and no callback runs.
    if (!file.complete) return false;
    LanguageName = name;
    if (qApp) {
        // The Qt texts object is made once, owned by the application, and handed each loaded
        // language.
        if (!qtTexts_) qtTexts_ = new TQtTexts(qApp);
        qtTexts_->Use(forms_, name);
    }
    if (AutoTranslate) TranslateAllForms();
    if (AfterLanguageChange) AfterLanguageChange(name);
    return true;
}

void TLocalizer::TranslateAllForms() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A dialog owned by a window is top-level too; it is one of that
        // window's children as well, and is translated once.
        if (window->parentWidget()) continue;
        if (IsForm(*window)) TranslateComponent(*window);
        for (QWidget* child : window->findChildren<QWidget*>())
            if (IsForm(*child)) TranslateComponent(*child);
    }
}

void TLocalizer::TranslateComponent(QObject& root) {
    std::vector<const QMetaObject*> classes;
    // The chain runs from the base class down to the object's own class, so a derived class's
    // entries are applied last and win over its base's.
    for (const QMetaObject* meta = root.metaObject(); meta; meta = meta->superClass()) classes.insert(classes.begin(), meta);
    for (const QMetaObject* meta : classes) {
        const std::string name = ClassName(*meta).toStdString();
        const auto form = std::ranges::find_if(forms_, [&](const TResForm& f) { return f.className == name; });
        if (form == forms_.end()) continue;
        for (std::size_t i = 0; i < form->paths.size(); ++i)
            SetByPath(root, form->paths[i], QString::fromStdString(form->values[i]));
    }
}

void TLocalizer::SetByPath(QObject& root, const std::string& path, const QString& value) {
    const QStringList parts = QString::fromStdString(path).split(u'.');
    QObject* current = &root;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        // The first part may name the root itself; otherwise a child with that object name
        // anywhere below, else an object held in a property of that name.
        QObject* next = parts[i] == current->objectName() && i == 0 ? current : current->findChild<QObject*>(parts[i]);
        if (!next) {
            const QVariant held = current->property(parts[i].toUtf8().constData());
            next = held.value<QObject*>();
        }
        if (!next) {
            errors_.push_back(path + ": unknown property");
            return;
        }
        current = next;
    }
    const QString last = parts.back();
    QString text = value;
    // CR LF and lone CR become LF for text values, while Items are split on CR in the raw value.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (last == QStringLiteral("Items") && SetItems(*current, value.isEmpty() ? QStringList() : value.split(u'\r')))
        return;
    if (last == QStringLiteral("Caption")) {
        if (QTabWidget* tabs = TabsOf(*current)) {
            // A tab page's caption becomes its tab's text, the only place it shows.
            tabs->setTabText(tabs->indexOf(static_cast<QWidget*>(current)), text);
            return;
        }
    }
    const QByteArray property = PropertyName(*current, last);
    // It is an error when the object lacks the property or refuses the value.
    if (!HasProperty(*current, property.constData()) || !current->setProperty(property.constData(), text))
        errors_.push_back(path + ": unknown property of " + current->objectName().toStdString());
}

QString TLocalizer::ResourceString(int id, const QString& builtIn) const {
    // The built-in text serves whenever the loaded table has no such id, including after a
    // cut-short table was cleared.
    const std::string* text = FindResourceString(resourceStrings_, id);
    return text ? QString::fromStdString(*text) : builtIn;
}

}  // namespace kunimor::app

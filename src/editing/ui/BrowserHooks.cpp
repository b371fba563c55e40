/*
 * Keeps one shared set of browser hooks and fills it with lambdas that hand each browser action to
 * the word editors. The article hook switches the module to the browser's language while the
 * article editor runs.
 */
#include "editing/ui/BrowserHooks.h"

#include "dictionary/LanguageSwitch.h"
#include "editing/ui/CollocationEditor.h"
#include "editing/ui/CollocationEntry.h"
#include "editing/ui/WordEditors.h"

namespace kunimor::app {

TBrowserHooks& BrowserHooks() {
    static TBrowserHooks hooks;
    return hooks;
}

void ConnectBrowserHooks(TWordEditors& editors) {
    TBrowserHooks& hooks = BrowserHooks();
    hooks.OpenArticle = [&editors](QWidget*, TBelEditModule& module, int lang, int32_t no) {
        const TLanguageSwitch language(module, lang);
        EditWordArticle(editors, no);
    };
    hooks.AddNewEntry = [&editors](QWidget* parent, TBelEditModule&, int lang, const std::string& text, int flags) {
        return AddBrowserEntry(editors, parent, lang, text, flags);
    };
    hooks.EditCollocation = [&editors](QWidget* parent, TBelEditModule& module, int lang, int32_t& no) {
        // The record is loaded first so that its own kind is passed as the required kind; the
        // empty text makes EditCollocation edit collocation no rather than a new one.
        module.LoadColloc(lang, no);
        return EditCollocation(editors, parent, lang, module.CurColloc.Kind, {}, 0, no);
    };
}

}  // namespace kunimor::app

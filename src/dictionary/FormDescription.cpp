/*
 * Reads one field of the form-description row that matches the language, kind, form number and
 * alternative flag in the module's tblWForms table.
 */
#include "dictionary/FormDescription.h"

namespace kunimor {

std::string FormDescriptionText(TBelModule& module, int lang, int kind, int form, bool alt, int field) {
    Table& t = module.tblWForms();
    if (t.Locate("Lang;Kind;No;Alt", {Value(int32_t{lang}), Value(int32_t{kind}), Value(int32_t{form}), Value(alt)}))
        return t.GetString(field);
    return {};
}

}  // namespace kunimor

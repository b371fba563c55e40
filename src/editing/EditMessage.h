/*
 * Holds every editing message id with its built-in text in one X-macro list. The same list yields
 * both the id enum here and the text table in the renderer. Editing code builds a TEditMessage
 * from an id and its arguments, and either returns it or throws it inside a TEditRefusal. A window
 * later shows it in the interface language by id, while RussianText gives the built-in rendering
 * used for what().
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ground/Error.h"

namespace kunimor {

// The messages the editing classes hand to their windows to show. Each id is
// also the message's key in an interface-language file, so a window shows it
// in the interface language; the program's message table takes this whole
// list in, which keeps every one of them translatable. Built-in texts are
// Russian UTF-8; \r breaks lines; %1, %2 are filled from the arguments.
// Ids 1101-1139 belong to this list, ascending.
#define KUNIMOR_EDIT_TEXTS(X)                                                                                          \
    X(1101, AbbrStartsWithLetter, "Сокращение должно начинаться с буквы!")                                            \
    X(1102, AbbrNeedsDelimiter,                                                                                        \
      "По крайней мере одно из сокращений должно содержать\rхотя бы один разделитель из списка \"%1\" !")              \
    X(1103, AbbrFirstWordTooLong, "Первое слово \"%1\" в сокращении не должно быть длиннее %2 букв")                  \
    X(1104, AbbrTooShort, "Сокращение не должно быть короче %1 букв!")                                                \
    X(1105, ForeignCharacter, "В строке \"%1\" обнаружен\rсимвол \"%2\", не входящий в алфавит языка!")               \
    X(1106, CollocWordCount, "Словосочетание должно содержать от 2 до 5 слов!")                                       \
    X(1107, CollocNoMainAllowed,                                                                                       \
      "В этом словосочетании не может быть главного слова!\rСнимите флажок \"Главное слово\", чтобы сохранить эту "    \
      "запись.")                                                                                                       \
    X(1108, CollocMainRequired,                                                                                        \
      "В этом словосочетании должно быть указано главное слово!\rУстановите флажок \"Главное слово\" на нужном слове.") \
    X(1109, CollocWrongKind, "Это словосочетание должно иметь тип \"%1\",\rа установлен - тип \"%2\".")               \
    X(1110, CollocNoVariant, "Вариант для слова %1 не определен!")                                                    \
    X(1111, ClauseNoVariant, "Вариант для беларуского глагола \"%1\" не определен!")                                  \
    X(1112, ReplaceWordCaption, "Замена слова \"%1\"")                                                                 \
    X(1113, ReplaceWrongForms,                                                                                         \
      "В словаре уже есть слово \"%1\", но которое изменяется не так, как новое слово \"%2\".\r\n"                     \
      "Если старое слово было введено неправильно - его нужно заменить")                                               \
    X(1114, ReplaceCommonGender,                                                                                       \
      "В словаре уже есть слово \"%1\", которое возможно вместе с введенным словом образует существительное общего "   \
      "рода.\rЕсли это так - оставьте оба слова в словаре, иначе выберите одно из двух.")                           \
    X(1115, StemTooLong,                                                                                               \
      "Слово \"%1\" превысило\rдопустимую длину основы %2 символов.\rОно не может быть сохранено в словаре!")        \
    X(1116, ParadigmOfOtherGender,                                                                                     \
      "В словаре обнаружен эталон, который изменяется также,\rкак введенное Вами слово, но имеющий другой род.\r"       \
      "Род эталонного существительного \"%1\": %2\rРод введенного существительного \"%3\": %4\r\r"                 \
      "Хотите ли Вы изменить род этого эталона?\r(При этом автоматически изменится род\r"                             \
      "всех существительных с этим эталоном)")                                                                         \
    X(1117, ParadigmGenderKept,                                                                                        \
      "Введенному слову присвоен род эталона (\"%1\").\rВы можете исправить его на \"%2\", открыв\r"                  \
      "эту словарную статью в словаре программы")                                                                      \
    X(1118, AbbrTooLong,                                                                                               \
      "Сокращение \"%1\" превысило\rдопустимую длину %2 символов.\rОно не может быть сохранено в словаре!")          \
    X(1119, AbbrExists, "Сокращение \"%1\" уже есть в базе.\rНельзя ввести другой перевод для того же сокращения!")  \
    X(1120, GlossaryTitleTooLong,                                                                                      \
      "Заголовок толкования \"%1\" превысил\rдопустимую длину %2 символов.\rОн не может быть сохранен в словаре!")   \
    X(1121, GlossaryEntryExists,                                                                                       \
      "Толкование для \"%1\" уже есть в базе.\rНельзя ввести другое толкование для той же статьи!")                   \
    X(1122, NumbersRunOut,                                                                                             \
      "В таблице %1 нет больше свободных номеров (наибольший %2).\rЗапись не может быть добавлена!")                   \
    X(1123, NumberOutOfRange,                                                                                          \
      "Номер %1 не подходит для таблицы %2 (допустимо от %3 до %4).\rЗапись не может быть сохранена!")                 \
    X(1124, DictionaryNotSaved,                                                                                        \
      "Не удалось сохранить на диск словарь:\r%1\rПроверьте, все ли в порядке с диском компьютера.\r"                  \
      "Если словарь не будет сохранен, все внесенные\rВами исправления будут утеряны!")                                \
    X(1125, DictionaryReadOnly,                                                                                        \
      "Словарь загружен не полностью, поэтому до конца работы программы он открыт только для чтения:\r"               \
      "внесенные исправления не будут сохранены.")                                                                     \
    X(1126, GenderCorrected, "Неправильно установлен род/число существительного. Исправлено")                          \
    X(1127, ProperNameAndAbbreviation,                                                                                 \
      "Слово не может быть одновременно Именем Собственным\rи АББРЕВИАТУРОЙ. Исправлено")                              \
    X(1128, ThemeToTranslations, "Обновить тематику в переводах ?\rНовая тематика статьи: \"%1\".")                \
    X(1129, NoTranslation, "Для слова \"%1\" не определен перевод.\rВсе равно выйти?")                               \
    X(1130, AllLinksOff,                                                                                               \
      "Для слова \"%1\" отключены все переводы\rв слово \"%2\".\rПожалуйста, отметьте нужные переводы\rв группе "   \
      "\"Связи слова с переводами\"")                                                                                 \
    X(1131, AnimacyMismatch,                                                                                           \
      "Не совпадает признак одушевленности существительного и его перевода:\rСлово \"%1\" - %2,\rа его перевод "    \
      "\"%3\" - %4")                                                                                                  \
    X(1132, FormsWithoutTranslation,                                                                                   \
      "Для части форм слова \"%1\" не указаны переводы.\rПожалуйста, отметьте нужные переводы\rв группе "            \
      "\"Связи слова с переводами\"")

// Each enumerator takes the list's number as its value, e.g. CollocWordCount = 1106, so the id and
// the interface-language key are the same number; one new X line adds both the enumerator and its
// built-in text.
enum class TEditMsg : int {
// Keeps only name and number from each list entry and drops the text; it is undefined right after,
// so the helper name is free again.
#define KUNIMOR_EDIT_TEXT_ID(id, name, text) name = id,
    KUNIMOR_EDIT_TEXTS(KUNIMOR_EDIT_TEXT_ID)
#undef KUNIMOR_EDIT_TEXT_ID
};

// One message with the texts it names (Windows-1251), in placeholder order.
struct TEditMessage {
    // The value-initialised 0 is no enumerator, so RussianText finds no entry for it and returns
    // an empty string.
    TEditMsg Id{};  // 0: no message, shown as an empty text
    // Args[0] fills %1, Args[1] fills %2 and so on; only %1..%9 are read, so extra arguments are
    // ignored, and a missing one leaves its placeholder empty.
    std::vector<std::string> Args;

    // Two messages are equal only when the ids match and the argument lists match element by
    // element in order.
    bool operator==(const TEditMessage&) const = default;
};

// The message in its built-in Russian, Windows-1251, for the programs that
// show no interface language (the command line) and for error texts.
std::string RussianText(const TEditMessage& message);

// An editing step refused with a message for the user; what() is its
// Russian text.
class TEditRefusal : public Error {
public:
    // The base class is built before the Message member, so RussianText reads the message before
    // it is moved from.
    explicit TEditRefusal(TEditMessage message) : Error(RussianText(message)), Message(std::move(message)) {}
    // Kept next to what() so that a window can show the message in the interface language instead
    // of the Russian text.
    TEditMessage Message;
};

}  // namespace kunimor

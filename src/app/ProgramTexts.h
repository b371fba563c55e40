/*
 * Keeps every run-time message in one X-macro list, which is expanded twice: here into the TMsg
 * enumeration, whose values are the ids, and beside Msg into the constexpr table kTexts of
 * TProgramText rows. A static_assert checks while compiling that the rows ascend by id. Msg finds
 * an id's row by binary search over that table. It asks Localizer for the interface language's
 * text under the integer id, passing the UTF-8 built-in text as the fallback, and then turns each
 * CR LF into CR. An id with no row gives an empty QString. To add a message, write one X line at
 * its ascending place; that line yields both the enumerator and the row.
 */
#pragma once

#include <QString>

#include "editing/EditMessage.h"

#include <span>
#include <string_view>

namespace kunimor::app {

// The program's messages: every text it composes at run time (questions,
// notices, hints, status texts, menus built when they open). Each has an id,
// the key of its line in a language file's message section ("1004_Confirm=")
// and its built-in Russian text, shown while no language names it. Ids
// ascend in this table, as a language file must list them.
// \r breaks a message's lines; %1, %2 are filled in by the caller. The
// editing classes' messages sit among them, at their own ids.
#define KUNIMOR_PROGRAM_TEXTS(X)                                                                                      \
    X(1001, Warning, "Warning")                                                                                        \
    X(1002, Error, "Error")                                                                                            \
    X(1003, Information, "Information")                                                                                \
    X(1004, Confirm, "Confirm")                                                                                        \
    X(1005, ButtonOk, "OK")                                                                                            \
    X(1006, ButtonCancel, "Отмена")                                                                                    \
    X(1007, ButtonYes, "Да")                                                                                           \
    X(1008, ButtonNo, "Нет")                                                                                           \
    X(1010, MainCaption, "Кунимор — беларуско-русский переводчик")                                                    \
    X(1011, Modified, "Изменен")                                                                                       \
    X(1012, CaretPosition, "Строка: %1  Символ: %2")                                                                   \
    X(1013, SecondInstance,                                                                                            \
      "Программа уже запущена!\r(Возможно, она свернута на панели задач).\rВторую копию программы можно запустить\r"   \
      "только в режиме перевода (без возможности\rсохранить изменения в словари).\r\rВсе равно запустить?")            \
    X(1014, LoadingDictionary, "Загрузка словаря...")                                                                  \
    X(1015, NoDictionary, "Словарь не загружен: перевод невозможен")                                                   \
    X(1016, AbortTranslation, "Вы действительно хотите прервать перевод?")                                             \
    X(1017, ConfirmTranslation,                                                                                        \
      "Вы действительно хотите выполнить\rперевод всего текста\rс языка \"%1\"\rна язык \"%2\"?")                      \
    X(1018, LanguageRussian, "русский")                                                                                \
    X(1019, LanguageBelarusian, "беларуский")                                                                          \
    X(1020, Translating, "Идет перевод текста. Ждите...")                                                              \
    X(1021, SourceModified, "Оригинальный текст был изменен!\rСохранить сейчас?")                                      \
    X(1022, ResultModified, "Переведенный текст не сохранен!\rСохранить сейчас?")                                      \
    X(1023, TranslationsFor, "Переводы для \"%1\"")                                                                    \
    X(1024, LatinkaNotice,                                                                                             \
      "Интерфейс на латинке показывается буквами беларуской латинки\r(ć, č, ł, ń, ś, š, ŭ, ź, ž): они должны быть в "  \
      "шрифте окон.")                                                                                                   \
    X(1025, LanguageNotLoaded, "Не удалось загрузить язык интерфейса \"%1\"")                                        \
    X(1026, NoHelp, "Справочник не найден:\r\"%1\"")                                                                   \
    X(1027, Version, "Версия %1")                                                                                      \
    X(1030, FilterTexts, "Текстовые файлы (*.txt *.rtf *.wri *.me *.diz *.lst *.log *.nfo *.bbs)")                     \
    X(1031, FilterPages, "Html-страницы и скрипты (*.htm* *.shtm* *.js *.php* *.css)")                                 \
    X(1032, FilterSpecial, "Специальные файлы (*.ini *.reg *.ctl *.cfg *.lnk *.url *.inf)")                            \
    X(1033, FilterPrograms, "Тексты программ (*.pas *.inc *.c *.cpp *.asm *.rc *.dpr)")                                \
    X(1034, FilterAll, "Все файлы (*)")                                                                                \
    X(1035, FilterRtf, "Файлы RTF (*.rtf)")                                                                            \
    X(1036, OpenCaption, "Открыть")                                                                                    \
    X(1037, FileNotFound, "Файл \"%1\" не найден")                                                                     \
    X(1038, LoadingFile, "Идет загрузка файла. Ждите...")                                                              \
    X(1039, CannotLoad, "Невозможно загрузить файл\r\"%1\"")                                                           \
    X(1040, CannotSave, "Невозможно сохранить файл\r\"%1\"\r%2")                                                       \
    X(1041, LossySave,                                                                                                 \
      "В кодировке \"%1\" нет некоторых символов текста (%2).\rОни будут записаны как \"?\". Сохранить все равно?")    \
    X(1042, SavingFile, "Идет сохранение файла. Ждите...")                                                             \
    X(1043, RtfAsPlain,                                                                                                \
      "Файл \"%1\" был открыт как RTF.\rСохранение запишет его как простой текст без разметки.\rЗаписать поверх "      \
      "него?\r(Нет: сохранить под другим именем)")                                                                     \
    X(1044, SaveSourceAs, "Сохранить оригинал как...")                                                                 \
    X(1045, SaveResultAs, "Сохранить результат как...")                                                                \
    X(1046, SaveMarkupAs, "Сохранить перевод с разметкой как...")                                                      \
    X(1047, LoadDropped, "Загрузить в Кунимор файл \"%1\"?")                                                           \
    X(1048, Encoding, "Кодировка:")                                                                                    \
    X(1050, Checking, "Идет проверка правописания. Ждите...")                                                          \
    X(1051, SpellCounts, "Слов с ошибками: %1, с предупреждениями: %2")                                                \
    X(1052, NoSpellErrors, "Ошибок в тексте не обнаружено")                                                            \
    X(1053, AbortCheck, "Вы действительно хотите прервать проверку?")                                                  \
    X(1054, ConfirmCorrection,                                                                                         \
      "Сейчас будет произведена орфографическая проверка\rи исправление текущего текста, в соответствии с\rправилами, " \
      "заложенными в орфоанализаторе программы.\r\rВы уверены, что хотите продолжить?")                                \
    X(1055, WordHasErrors, "Слово \"%1\" содержит орфографические ошибки")                                             \
    X(1056, WordMaybeWrong, "Возможно, слово \"%1\" написано неправильно")                                             \
    X(1057, ReplacementHint, "Варианты замены слова")                                                                  \
    X(1058, CheckingWord, "Проверка слова \"%1\"")                                                                     \
    X(1060, FindInText, "Найти в тексте")                                                                              \
    X(1061, FindInTextHint, "Найти вхождение слова в тексте")                                                          \
    X(1062, SortMenu, "Сортировать...")                                                                                \
    X(1063, SortAlphabetically, "по алфавиту")                                                                         \
    X(1064, SortByCount, "по частоте")                                                                                 \
    X(1065, UnknownFileName, "неизвестные слова")                                                                      \
    X(1066, SaveUnknown, "Сохранить неизвестные слова")                                                                \
    X(1067, UnknownSaved, "Список неизвестных слов сохранен\rв файл \"%1\"")                                           \
    X(1068, UnknownNotSaved, "Список не сохранен!")                                                                    \
    X(1070, FindCaption, "Найти")                                                                                      \
    X(1071, ReplaceCaption, "Заменить")                                                                                \
    X(1080, ViewNormal, "Обычный текст")                                                                               \
    X(1081, ViewUntranslated, "Непереведенные слова")                                                                  \
    X(1082, ViewErrors, "Слова с ошибками")                                                                            \
    X(1083, ViewWarnings, "Слова с предупреждениями")                                                                  \
    X(1084, ViewOther, "Слова из других языков")                                                                       \
    X(1090, DictionaryError, "Ошибка словаря Кунимора")                                                                \
    X(1091, QuitUnsavedDictionary, "Не удалось сохранить базу данных.\rВыйти все равно?")                               \
    X(1092, NewTranslation, "Новый перевод...")                                                                        \
    X(1093, NewTranslationHint, "Добавление нового перевода выбранного слова в словарь")                              \
    X(1094, RequestWhileBusy, "Кунимор занят другой работой; повторите запрос, когда она закончится.")                 \
    X(1095, RequestUnsavedText,                                                                                        \
      "В окне Кунимора есть несохраненный текст; чтобы его не потерять, запрос не выполнен. "                          \
      "Сохраните текст или начните новый и повторите запрос.")                                                        \
    X(1096, TranslationFileWord, "перевод")                                                                            \
    X(1097, ThemesOfText, "Тематики текста")                                                                           \
    X(1098, ThemesOfTextPrompt, "Выберите тематики слов, которые могут встречаться в тексте:")                         \
    X(1099, ThemeOfEntry, "Тематика словарной статьи")                                                                 \
    X(1100, ThemeOfEntryPrompt, "Выберите тематику для словарной статьи")                                            \
    KUNIMOR_EDIT_TEXTS(X)                                                                                              \
    X(1140, DeleteRecord, "Delete record?")                                                                            \
    X(1141, LanguageNameBel, "Беларуская мова")                                                                        \
    X(1142, LanguageNameRus, "Русский язык")                                                                           \
    X(1143, WordsCaption, "Словарь (%1)")                                                                              \
    X(1144, CollocsCaption, "Словосочетания (%1)")                                                                     \
    X(1145, SelectedCount, "Отобрано: %1 записей")                                                                     \
    X(1146, RecordOf, "Запись %1 из %2")                                                                               \
    X(1147, ConfirmDeleteWord, "Вы действительно хотите удалить текущее слово?")                                       \
    X(1148, WordUndeletable, "Слово \"%1\" имеет специальное назначение.\r\nВы не можете его удалить")                \
    X(1149, DeleteWordCollocs,                                                                                         \
      "Удаляемое слово содержится в словосочетаниях,\rнапример: \"%1\".\rВсе такие сочетания также будут удалены."    \
      "\rПродолжить?")                                                                                                 \
    X(1150, EnableCollocations,                                                                                        \
      "Для добавления в словарь словосочетаний\nнеобходимо установить флажок\n\"Расширенные настройки переводов "     \
      "слов\"\nв настройках программы.\nСделать это сейчас?")                                                          \
    X(1151, ColumnType, "Тип")                                                                                         \
    X(1152, ColumnTheme, "Тематика")                                                                                   \
    X(1153, ColumnWordBel, "Слова %1")                                                                                 \
    X(1154, ColumnWordRus, "Слово %1")                                                                                 \
    X(1155, ColumnLemmaBel, "Лема")                                                                                    \
    X(1156, ColumnLemmaRus, "Лемма")                                                                                   \
    X(1157, ColumnOtherForms, "Другие формы слова")                                                                    \
    X(1158, ColumnAbbrBel, "Беларускія скароты")                                                                       \
    X(1159, ColumnAbbrRus, "Русские сокращения")                                                                       \
    X(1160, ArticleCaption, "Словарная статья")                                                                        \
    X(1161, ArticleCaptionNested, "Словарная статья :%1")                                                              \
    X(1162, ArticleKind, "Часть речи: %1")                                                                             \
    X(1163, ConfirmDeleteTranslation, "Вы действительно хотите удалить\rперевод \"%1\"\rиз списка переводов?")         \
    X(1164, ConfirmExclusivePriority, "Вы пытаетесь изменить эксклюзивный приоритет.\rЭта степень приоритетности перевода используется только в\rисключительных случаях, так как может нарушить\rлогику работы алгоритма перевода.\r\rВы действительно хотите изменить приоритет этого перевода?") \
    X(1165, SingleWordOnly, "Вы не можете использовать здесь словосочетание.\rТолько одиночное слово!")                \
    X(1166, WordFormsCaption, "Формы слова \"%1\" - %2")                                                               \
    X(1167, AltFormMark, "(альт.) %1")                                                                                 \
    X(1168, FormHasErrorsGoOn, "Форма \"%1\" содержит ошибки:\r%2\rВсе равно перейти к следующей форме?")              \
    X(1169, FormMaybeWrongGoOn, "Возможно, форма \"%1\" написана неправильно:\r%2\rВсе равно перейти к следующей форме?") \
    X(1170, NoParadigmFits, "Невозможно подобрать эталон, который\rизменялся бы так же, как и слово \"%1\".")          \
    X(1171, AddParadigmQuestion, "Невозможно подобрать эталон, который\rизменялся бы так же, как и слово \"%1\".\rХотите ли Вы добавить это слово в список\rэталонных слов программы?") \
    X(1172, FormMaybeWrongSave, "Возможно, форма \"%1\" написана неправильно:\r%2\rВсе равно сохранить?")              \
    X(1173, FormHasErrors, "Форма \"%1\" содержит ошибки:\r%2")                                                        \
    X(1174, GenderNotSet, "Не определен род/число существительного!")                                                  \
    X(1175, ReflexiveFormsDiffer, "Обнаружена форма возвратного глагола,\rкоторая не соответствует форме невозвратного глагола.\rИсправить все такие формы автоматически?") \
    X(1176, FormsDisagree, "Формы слова не согласованы между собой.\rПроверьте их еще раз.")                           \
    X(1177, NoCanonicalForm, "Не определена каноническая форма слова!")                                                \
    X(1178, KindNotChosen, "Не определено:\rк какой части речи относится слово?!")                                     \
    X(1179, TranslationFor, "Перевод для \"%1\"")                                                                      \
    X(1180, ChooseDictionaryTranslation, "Выбор перевода со словаря")                                                  \
    X(1181, WordAlreadyTranslated, "Такое слово уже имеется в словаре переводов !")                                    \
    X(1182, ColumnForm, "Форма")                                                                                       \
    X(1183, ColumnAltForm, "Альт. форма")

// Each enumerator takes its list name, and its number becomes its value. Gaps such as 1009 or 1028
// therefore produce no enumerator and need no row. The int base lets Msg pass an id straight to
// Localizer as the language-file key. The compiler accepts two entries that share a number, and
// the ascending check allows equal neighbours. In that case lower_bound always lands on the first
// of them, so Msg never returns the later entry's built-in text. Each id must stay unique.
enum class TMsg : int {
// Uses only the id and name arguments and drops the text. The macro is undefined right after the
// expansion, so the table builder can apply the same list with its own per-entry macro,
// KUNIMOR_TEXT_ENTRY, without a clash.
#define KUNIMOR_TEXT_ID(id, name, text) name = id,
    // Expands to Warning = 1001, Error = 1002 and so on, including the entries that
    // KUNIMOR_EDIT_TEXTS pulls in. Each entry ends with a comma, and an enumerator list accepts
    // the trailing one.
    KUNIMOR_PROGRAM_TEXTS(KUNIMOR_TEXT_ID)
#undef KUNIMOR_TEXT_ID
};

// One row of the table. The id is the projection used by both the compile-time sortedness check
// and Msg's lower_bound, so rows must follow id order. name holds the enumerator's own spelling
// made by stringizing, for example "Confirm" for 1004. builtIn views a string literal, and its
// size excludes the terminating zero, so Msg converts it with fromUtf8 using the data pointer and
// an explicit length. Plain string_view members keep the row a literal type, which the constexpr
// array and its static_assert require.
struct TProgramText {
    TMsg id;
    std::string_view name;
    std::string_view builtIn;  // UTF-8
};

// The whole table, in id order.
std::span<const TProgramText> ProgramTexts();

// The message in the interface language, else its built-in text.
QString Msg(TMsg id);

// The name of a dictionary language (kRussian, kBelarusian) in the interface language.
QString LanguageNameText(int lang);

}  // namespace kunimor::app

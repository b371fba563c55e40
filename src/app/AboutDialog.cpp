#include "app/AboutDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>

#include "app/HelpPage.h"
#include "app/Labelled.h"
#include "app/Localizer.h"
#include "app/ProgramTexts.h"
#include "app/Prompter.h"
#include "app/ShippedFolder.h"

namespace kunimor::app {
namespace {

// The visible link text is the target with "mailto:" removed, so a mail link shows only the
// address while its href keeps the scheme.
QLabel* Link(const QString& caption, const QString& target, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("%1<a href=\"%2\" style=\"color:navy\">%3</a>")
                                 .arg(caption, target, QString(target).remove(QStringLiteral("mailto:"))),
                             parent);
    label->setTextFormat(Qt::RichText);
    // Qt must not open the href itself: the handler below sends every mailto link to MailAuthor,
    // which adds the subject, and every other link to OpenHomePage, whatever the href holds.
    label->setOpenExternalLinks(false);
    QObject::connect(label, &QLabel::linkActivated, [](const QString& link) {
        if (link.startsWith(QStringLiteral("mailto:"))) MailAuthor();
        else OpenHomePage();
    });
    return label;
}

}  // namespace

void OpenHomePage() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHomePage))); }

void OpenHelp(QWidget* parent, TPrompter& prompter) {
    // The help folder is found from the running executable's own folder, so the current working
    // directory does not matter.
    const std::filesystem::path folder = ShippedFolder(QCoreApplication::applicationDirPath().toStdString(), "help");
    const std::filesystem::path page = HelpPage(folder, Localizer().LanguageName);
    // An empty path means neither the language's page nor the Russian one exists; the message
    // names the page the interface language would have used.
    if (page.empty()) {
        const QString expected = QString::fromStdString((folder / (Localizer().LanguageName + ".html")).string());
        prompter.Ask(parent, QStringLiteral("Error"), Msg(TMsg::NoHelp).arg(expected), TButtons::Ok, TIcon::Error,
                     TAnswer::Ok);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page.string())));
}

void MailAuthor() {
    // Spaces in the subject are written as %20, so the mailto URL carries none.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:%1?subject=%2")
                                       .arg(QString::fromLatin1(kAuthorMail),
                                            QStringLiteral("О%20беларуско-русском%20переводчике%20Кунимор"))));
}

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("О программе"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QWidget(this);
    // A plain QWidget paints its palette's Window colour only with auto-fill on; without it the
    // top panel would keep the dialog's background.
    top->setAutoFillBackground(true);
    QPalette white = top->palette();
    white.setColor(QPalette::Window, Qt::white);
    top->setPalette(white);
    auto* topLayout = new QVBoxLayout(top);
    // Object names such as lblProduct, lblLegal and btnOk are what language files name, through
    // the localizer's dotted paths, to retitle these controls.
    auto* product = Labelled(QStringLiteral("lblProduct"), QStringLiteral("Кунимор"), top);
    product->setFont(QFont(QStringLiteral("Times New Roman"), 20, QFont::Bold));
    auto* version = new QLabel(Msg(TMsg::Version).arg(QStringLiteral(KUNIMOR_VERSION)), top);
    // The version line is put together from a message and the build's version, so it carries the
    // runtime-text mark.
    MarkRuntimeText(*version);
    version->setFont(QFont(QStringLiteral("Times New Roman"), 11, QFont::Bold));
    topLayout->addWidget(product);
    topLayout->addWidget(version);
    topLayout->addWidget(Link(QStringLiteral("E-mail: "), QStringLiteral("mailto:") + kAuthorMail, top));
    topLayout->addWidget(Link(QStringLiteral("WWW: "), QString::fromLatin1(kHomePage), top));
    topLayout->addWidget(new QLabel(QStringLiteral("(C) Kunimor authors"), top));
    layout->addWidget(top);
    auto* legal = new QLabel(QStringLiteral("Беларуско-русский переводчик. Свободная программа: её можно "
                                            "распространять и изменять на условиях GNU GPL версии 3 или более "
                                            "поздней. Программа поставляется без каких-либо гарантий."),
                             this);
    legal->setObjectName(QStringLiteral("lblLegal"));
    legal->setWordWrap(true);
    legal->setAlignment(Qt::AlignCenter);
    layout->addWidget(legal);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("Ясно"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    // As the default button, it is pressed by Enter; its AcceptRole makes the box emit accepted,
    // which closes the dialog through accept.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

}  // namespace kunimor::app

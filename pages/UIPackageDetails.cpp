/*
 * Renders one package as rich text, or a plain message in its place, with a copy button
 * underneath. showDetails and showMessage each set the text, the stored usage and the button's
 * visibility together, so the button never copies the usage of a package that is no longer shown.
 * The constructor builds the widgets first and ends with the placeholder message.
 */
#include "pages/UIPackageDetails.h"

#include "pages/parsers/PackageInfoParser.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

class UIPackageDetailsForm
{
public:
    void setupUi(QWidget *pane);

    QVBoxLayout *verticalLayout = nullptr;
    QTextBrowser *text_details = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *button_copyUsage = nullptr;
    QString usage;
};

void UIPackageDetailsForm::setupUi(QWidget *pane)
{
    pane->setObjectName(QStringLiteral("UIPackageDetails"));
    verticalLayout = new QVBoxLayout(pane);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    text_details = new QTextBrowser(pane);
    text_details->setObjectName(QStringLiteral("text_details"));
    // Links go to the desktop's browser, never into this pane.
    text_details->setOpenLinks(false);
    text_details->setOpenExternalLinks(false);
    verticalLayout->addWidget(text_details);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addStretch(1);
    button_copyUsage = new QPushButton(pane);
    button_copyUsage->setObjectName(QStringLiteral("button_copyUsage"));
    button_copyUsage->hide();
    horizontalLayout->addWidget(button_copyUsage);
    verticalLayout->addLayout(horizontalLayout);
}

UIPackageDetails::UIPackageDetails(QWidget *parent)
    : QWidget(parent)
    , ui(new UIPackageDetailsForm)
{
    ui->setupUi(this);
    ui->button_copyUsage->setText(tr("Copy usage"));
    ui->button_copyUsage->setToolTip(tr("Copy the CMake lines that use this package"));
    // Opening links is switched off in setupUi, so a click only emits anchorClicked and this
    // handler decides: a link with another scheme, such as file: or mailto:, does nothing.
    connect(ui->text_details, &QTextBrowser::anchorClicked, this, [](const QUrl &url) {
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            QDesktopServices::openUrl(url);
    });
    connect(ui->button_copyUsage, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(ui->usage); });
    showMessage(tr("Select a package to see its details."));
}

// Defined here, where UIPackageDetailsForm is complete: the header only declares it, and the
// unique_ptr could not delete it there.
UIPackageDetails::~UIPackageDetails()
{
}

void UIPackageDetails::showDetails(const PackageDetails &details)
{
    ui->text_details->setHtml(packageDetailsHtml(details));
    // A package that is not installed stores an empty usage, which hides the button on the next
    // line.
    ui->usage = details.installed ? details.usage : QString();
    ui->button_copyUsage->setVisible(!ui->usage.isEmpty());
}

void UIPackageDetails::showMessage(const QString &text)
{
    ui->text_details->setPlainText(text);
    ui->usage.clear();
    ui->button_copyUsage->hide();
}

QString UIPackageDetails::usage() const
{
    return ui->usage;
}

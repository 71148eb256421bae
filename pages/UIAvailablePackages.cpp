#include "pages/UIAvailablePackages.h"

#include "app/App.h"
#include "app/core/Settings.h"
#include "pages/HeaderState.h"
#include "pages/PageForm.h"
#include "pages/parsers/SearchOutputParser.h"
#include "pages/UITripletList.h"
#include "pages/parsers/WordFilter.h"
#include "window/SignalAdapters.h"
#include "runner/VCPKGProcess.h"
#include "window/Icons.h"
#include "window/UIMainWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

class UIAvailablePackagesPrivate
{
public:
    explicit UIAvailablePackagesPrivate(UIAvailablePackages *page);
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    void fillTripletBox();
    void start();
    void parseSearch(const QStringList &text);
    void uncheckAll();
    void filter(const QString &text);
    void installChecked();

    QVBoxLayout *verticalLayout_2 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLineEdit *lineEdit = nullptr;
    QComboBox *combo_arche = nullptr;
    QPushButton *pushButton = nullptr;
    QTreeWidget *treeWidget = nullptr;
    UIAvailablePackages *q = nullptr;
    QList<QTreeWidgetItem *> rows;
    QVector<bool> hidden; // per row: asking the view costs a model lookup per row
};

UIAvailablePackagesPrivate::UIAvailablePackagesPrivate(UIAvailablePackages *page)
    : q(page)
{
    setupUi(page);
    pushButton->setIcon(checkIcon());
    pushButton->setEnabled(false);
    fillTripletBox();
    QPushButton *button = pushButton;
    QObject::connect(treeWidget, &QTreeWidget::itemChanged, treeWidget,
                     [button](QTreeWidgetItem *, int) { button->setEnabled(true); }, Qt::DirectConnection);
    App *app = App::instance();
    QObject::connect(app, &App::vcpkgEnabled, page, [] { VCPKGProcess::search(); }, Qt::DirectConnection);
}

void UIAvailablePackagesPrivate::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("UIAvailablePackages"));
    page->resize(544, 455);
    verticalLayout_2 = tightVBoxLayout(page, "verticalLayout_2");
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    lineEdit = new QLineEdit(page);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    horizontalLayout->addWidget(lineEdit);
    combo_arche = new QComboBox(page);
    combo_arche->setObjectName(QStringLiteral("combo_arche"));
    combo_arche->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo_arche->setMinimumContentsLength(18);
    horizontalLayout->addWidget(combo_arche);
    pushButton = new QPushButton(page);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    horizontalLayout->addWidget(pushButton);
    verticalLayout->addLayout(horizontalLayout);
    treeWidget = packageTree(page);
    verticalLayout->addWidget(treeWidget);
    verticalLayout_2->addLayout(verticalLayout);
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void UIAvailablePackagesPrivate::retranslateUi(QWidget *page)
{
    page->setWindowTitle(UIAvailablePackages::tr("Form"));
    lineEdit->setPlaceholderText(UIAvailablePackages::tr("Enter Search String"));
    pushButton->setText(UIAvailablePackages::tr("install"));
    setPackageHeaders(treeWidget, UIAvailablePackages::tr("Name"), UIAvailablePackages::tr("Version"),
                      UIAvailablePackages::tr("Description"));
}

void UIAvailablePackagesPrivate::fillTripletBox()
{
    combo_arche->clear();
    combo_arche->addItems(appSettings.archeTypes);
    combo_arche->setCurrentIndex(appSettings.archeTypes.indexOf(appSettings.selectArcheType));
}

void UIAvailablePackagesPrivate::start()
{
    // Room for port[feature] until the user's own layout is restored.
    treeWidget->header()->resizeSection(0, 220);
    restoreHeaderStateFromHex(treeWidget->header(), appSettings.columnAva);
    onClicked(pushButton, [this](bool) { installChecked(); });
    lineEdit->setClearButtonEnabled(true);
    onTextEdited(lineEdit, [this](const QString &text) { filter(text); });
    onCurrentIndexChanged(combo_arche, [](const QString &text) { appSettings.selectArcheType = text; });
    UITripletList *triplets = UIMainWindow::tripletListPage();
    QObject::connect(triplets, &UITripletList::archeTypeChanged, q, [this] { fillTripletBox(); },
                     Qt::DirectConnection);
    VCPKGProcess::onResult(q, [this](CommandType type, const QStringList &text, const CommandStatus &status) {
        if (type == Search && status.succeeded())
            parseSearch(text);
        else if (type == Install)
            uncheckAll();
    });
}

void UIAvailablePackagesPrivate::parseSearch(const QStringList &text)
{
    treeWidget->clear();
    rows.clear();
    hidden.clear();
    const QVector<PackageRow> parsed = parseSearchOutput(text);
    rows.reserve(parsed.size());
    for (const PackageRow &row : parsed) {
        auto *item = new QTreeWidgetItem(QStringList{row.name, row.version, row.description});
        item->setCheckState(0, Qt::Unchecked);
        rows.append(item);
    }
    treeWidget->addTopLevelItems(rows);
    hidden.fill(false, rows.size());
}

void UIAvailablePackagesPrivate::uncheckAll()
{
    for (QTreeWidgetItem *item : qAsConst(rows))
        item->setCheckState(0, Qt::Unchecked);
}

void UIAvailablePackagesPrivate::filter(const QString &text)
{
    const QStringList words = filterWords(text);
    // By row number: an item's own hide call looks its row up, which costs a
    // scan of all rows the first time, so thousands of rows would take seconds.
    for (int i = 0; i < rows.size(); ++i) {
        const bool hide = !matchesAllWords(rows.at(i)->text(0), words);
        if (hidden.at(i) != hide) {
            treeWidget->setRowHidden(i, QModelIndex(), hide);
            hidden[i] = hide;
        }
    }
}

void UIAvailablePackagesPrivate::installChecked()
{
    for (QTreeWidgetItem *item : qAsConst(rows)) {
        if (int(item->checkState(0)) != 0)
            VCPKGProcess::install(item->text(0) + QLatin1Char(':')
                                  + UIMainWindow::availablePackagesPage()->currentTriplet());
    }
}

UIAvailablePackages::UIAvailablePackages(QWidget *parent)
    : QWidget(parent)
    , d(new UIAvailablePackagesPrivate(this))
{
    UIMainWindow *window = UIMainWindow::instance();
    connect(window, &UIMainWindow::signal_start, this, [this] { d->start(); }, Qt::DirectConnection);
    connect(window, &UIMainWindow::signal_refresh, this, [] { VCPKGProcess::search(); }, Qt::DirectConnection);
    connect(window, &UIMainWindow::signal_storeSettings, this,
            [this] { appSettings.columnAva = headerStateToHex(d->treeWidget->header()); }, Qt::DirectConnection);
}

UIAvailablePackages::~UIAvailablePackages()
{
    appSettings.columnAva = headerStateToHex(d->treeWidget->header());
    delete d;
}

QString UIAvailablePackages::currentTriplet() const
{
    return d->combo_arche->currentText();
}

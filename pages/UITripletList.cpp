#include "pages/UITripletList.h"

#include "app/App.h"
#include "app/Settings.h"
#include "common/PageForm.h"
#include "pages/UIOutOfDateNote.h"
#include "pages/TripletHelpParser.h"
#include "runner/HostTriplet.h"
#include "runner/VCPKGProcess.h"
#include "window/UIMainWindow.h"

#include <QLabel>
#include <QTreeWidget>

#include <algorithm>
#include <QVBoxLayout>

class UITripletListPrivate
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    void start();
    void parseHelp(const QStringList &text);
    void toggled(QTreeWidgetItem *item);
    void showHostWarning();

    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_hostWarning = nullptr;
    QTreeWidget *treeWidget = nullptr;
    UITripletList *q = nullptr;
};

void UITripletListPrivate::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("UITripletList"));
    page->resize(477, 388);
    verticalLayout = tightVBoxLayout(page, "verticalLayout");
    verticalLayout->addWidget(new UIOutOfDateNote(Help, page));
    label_hostWarning = new QLabel(page);
    label_hostWarning->setObjectName(QStringLiteral("label_hostWarning"));
    label_hostWarning->setWordWrap(true);
    label_hostWarning->setTextFormat(Qt::PlainText);
    label_hostWarning->setStyleSheet(QStringLiteral("color: #e0a030;"));
    label_hostWarning->hide();
    verticalLayout->addWidget(label_hostWarning);
    treeWidget = packageTree(page);
    verticalLayout->addWidget(treeWidget);
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void UITripletListPrivate::retranslateUi(QWidget *page)
{
    page->setWindowTitle(UITripletList::tr("Form"));
    treeWidget->headerItem()->setText(0, UITripletList::tr("Name"));
}

void UITripletListPrivate::start()
{
    QObject::connect(treeWidget, &QTreeWidget::itemChanged, treeWidget,
                     [this](QTreeWidgetItem *item, int) { toggled(item); });
    VCPKGProcess::onResult(q, [this](CommandType type, const QStringList &text, const CommandStatus &status) {
        if (type == Help && status.succeeded())
            parseHelp(text);
    });
}

void UITripletListPrivate::parseHelp(const QStringList &text)
{
    treeWidget->clear();
    auto *builtIn = new QTreeWidgetItem;
    builtIn->setText(0, UITripletList::tr("VCPKG built-in triplets"));
    auto *community = new QTreeWidgetItem;
    community->setText(0, UITripletList::tr("VCPKG community triplets:"));
    treeWidget->addTopLevelItems({builtIn, community});

    const QList<QWidget *> widgets = q->findChildren<QWidget *>();
    for (QWidget *w : widgets)
        w->blockSignals(true);
    for (QTreeWidgetItem *heading : {builtIn, community}) {
        QFont font = heading->font(0);
        font.setWeight(QFont::Bold); // 75 on the old scale
        heading->setFont(0, font);
    }
    for (QWidget *w : widgets)
        w->blockSignals(false);

    QVector<TripletRow> triplets = parseTripletHelp(text);
    // The tool lists them in no order: by name under each heading.
    std::stable_sort(triplets.begin(), triplets.end(),
                     [](const TripletRow &a, const TripletRow &b) { return a.name < b.name; });
    // A first start ticks the triplet the tool itself would build for.
    const QString firstChoice = appSettings.archeTypes.isEmpty() ? hostDefaultTriplet() : QString();
    QTreeWidgetItem *preferred = nullptr;
    for (const TripletRow &row : qAsConst(triplets)) {
        auto *item = new QTreeWidgetItem;
        item->setText(0, row.name);
        item->setCheckState(0, appSettings.archeTypes.contains(row.name) ? Qt::Checked : Qt::Unchecked);
        const QString problem = tripletHostProblem(row.name);
        if (!problem.isEmpty())
            item->setToolTip(0, UITripletList::tr("Cannot be built on this machine: %1").arg(problem));
        (row.section == TripletSection::BuiltIn ? builtIn : community)->addChild(item);
        if (!preferred && row.name == firstChoice)
            preferred = item;
    }
    builtIn->setExpanded(true);
    community->setExpanded(true);
    if (preferred)
        preferred->setCheckState(0, Qt::Checked); // as the user's own tick: remembered and offered
    showHostWarning();
}

void UITripletListPrivate::showHostWarning()
{
    QStringList lines;
    for (const QString &triplet : qAsConst(appSettings.archeTypes)) {
        const QString problem = tripletHostProblem(triplet);
        if (!problem.isEmpty())
            lines << UITripletList::tr("%1 cannot be built on this machine: %2.").arg(triplet, problem);
    }
    label_hostWarning->setText(lines.join(QLatin1Char('\n')));
    label_hostWarning->setVisible(!lines.isEmpty());
}

void UITripletListPrivate::toggled(QTreeWidgetItem *item)
{
    if (item->checkState(0) == Qt::Checked)
        appSettings.archeTypes.append(item->text(0));
    else
        appSettings.archeTypes.removeOne(item->text(0));
    showHostWarning();
    emit q->archeTypeChanged();
}

UITripletList::UITripletList(QWidget *parent)
    : QWidget(parent)
    , d(new UITripletListPrivate)
{
    d->q = this;
    d->setupUi(this);
    App *app = App::instance();
    connect(app, &App::vcpkgEnabled, this, [] { VCPKGProcess::help(QStringLiteral("triplet")); });
    UIMainWindow *window = UIMainWindow::instance();
    connect(window, &UIMainWindow::signal_start, this, [this] { d->start(); });
    connect(window, &UIMainWindow::signal_refresh, this, [] { VCPKGProcess::help(QStringLiteral("triplet")); });
}

UITripletList::~UITripletList()
{
}

#include "TestMain.h"
class TestCaption : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() { QSKIP("to do"); }
};
TARNWICK_TEST_MAIN(TestCaption)
#include "TestCaption.moc"

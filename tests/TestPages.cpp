#include "TestMain.h"
class TestPages : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() { QSKIP("to do"); }
};
TARNWICK_TEST_MAIN(TestPages)
#include "TestPages.moc"

#include "TestMain.h"
class TestLook : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() { QSKIP("to do"); }
};
TARNWICK_TEST_MAIN(TestLook)
#include "TestLook.moc"

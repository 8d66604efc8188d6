// A long random session on the real window: keys into the window along the real
// focus path, clicks where the controls are, hostile texts in the fields. After
// every action the window must be idle and show only the program's own texts.
//
// KOLBRIN_SEED and KOLBRIN_ACTIONS choose another session; the seed of a failing
// one is in the failure message.

#include "DecimalOracle.h"
#include "MainWindowFixture.h"
#include "ModalCatcher.h"
#include "TestMain.h"
#include "UrlRecorder.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <deque>
#include <random>

namespace {

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

const QStringList SystemMessages = {
    "Mit [Los] geht's los...",
    "Neue Werte eingeben und ab geht die Post...",
    "Die Größe muß mindestens 1 sein.",
    "Die Anzahl der Zeilen darf nicht negativ sein.",
    "Es können höchstens 1335 Zeilen berechnet werden.",
};

// Texts no field should choke on, for every field alike.
// The hostile field texts that the Windows program's test reads too.
QStringList ReadHostileTexts()
{
    QFile file(KOLBRIN_HOSTILE_TEXTS);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", KOLBRIN_HOSTILE_TEXTS);
    QStringList texts;
    for (const QJsonValue& entry : QJsonDocument::fromJson(file.readAll())["texts"].toArray()) {
        if (entry.isString()) {
            texts << entry.toString();
            continue;
        }
        QString joined;
        for (const QJsonValue& part : entry.toArray())
            joined += part[0].toString().repeated(part[1].toInt());
        texts << joined;
    }
    if (texts.isEmpty())
        qFatal("no texts in %s", KOLBRIN_HOSTILE_TEXTS);
    return texts;
}

const QStringList HostileTexts = ReadHostileTexts();

// Beyond this many rows a run takes long enough to matter over thousands of actions.
constexpr int QuickRows = 200;

class Session {
public:
    // The recorder stands in for the desktop's opener while the session lasts.
    explicit Session(std::uint64_t seed) : rng_(seed)
    {
        QDesktopServices::setUrlHandler("https", &recorder_, "open");
        form_ = ShowMainWindow();
    }
    ~Session() { QDesktopServices::unsetUrlHandler("https"); }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // One random action, as a person would do it.
    void Act()
    {
        const int pick = Uniform(0, 99);
        if (pick < 25)
            Fill();
        else if (pick < 35)
            Type(Pick(HostileTexts).left(12));
        else if (pick < 44)
            Key(Qt::Key_Tab);
        else if (pick < 52)
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
        else if (pick < 60)
            Key(Qt::Key_Return);
        else if (pick < 62)
            Key(Qt::Key_Enter, Qt::KeypadModifier);
        else if (pick < 67)
            Key(Qt::Key_Space);
        else if (pick < 69)
            Key(Qt::Key_Escape);
        else if (pick < 73)
            Key(Pick(QList<Qt::Key>{Qt::Key_Z, Qt::Key_T, Qt::Key_P, Qt::Key_L, Qt::Key_E}), Qt::AltModifier);
        else if (pick < 78)
            Edit();
        else
            Click();
    }

    // What is wrong with the window now, or nothing.
    QString Fault()
    {
        TfrmMain& f = *form_;
        if (!f.btnGo->isEnabled() || !f.btnClose->isEnabled())
            return "Los or Ende is disabled";
        if (!f.btnStop->isHidden())
            return "Stop is shown";
        if (QApplication::overrideCursor())
            return "the cursor is not the normal one";
        if (QApplication::activeModalWidget())
            return "a modal window is still open";
        if (!SystemMessages.contains(f.lblMsg->text()))
            return "lblMsg shows '" + f.lblMsg->text() + "'";
        if (recorder_.opened.size() != noticeClicks_ || recorder_.opened.count(QUrl(MakerUrl)) != noticeClicks_)
            return QString("%1 notice clicks opened %2").arg(noticeClicks_).arg(Shorten(QUrl::toStringList(recorder_.opened).join(' ')));
        for (; boxesSeen_ < catcher_.boxes.size(); ++boxesSeen_) {
            const ModalCatcher::Box& box = catcher_.boxes[boxesSeen_];
            if (box.caption != "Vevedede" || box.icon != QMessageBox::Critical || box.buttons != QStringList{"OK"})
                return "an error box titled '" + box.caption + "' with buttons " + box.buttons.join(',');
            if (box.text != ExpectedError())
                return "the error box says '" + Shorten(box.text) + "', not '" + Shorten(ExpectedError()) + "'";
        }
        return {};
    }

    // A closed window is replaced by a fresh one, as by starting the program anew.
    void ReopenIfClosed()
    {
        if (form_->isVisible())
            return;
        form_.reset();
        form_ = ShowMainWindow();
        ++reopened_;
    }

    QString History() const { return QStringList(history_.begin(), history_.end()).join(" | "); }
    QString Summary() const
    {
        return QString("%1 error boxes, %2 notice clicks, %3 windows reopened")
            .arg(catcher_.boxes.size()).arg(noticeClicks_).arg(reopened_);
    }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    template <class T>
    const T& Pick(const QList<T>& list) { return list[Uniform(0, int(list.size()) - 1)]; }

    static QString Shorten(const QString& text)
    {
        return text.size() <= 40 ? text : text.left(20) + QString("…(%1 characters)").arg(text.size());
    }

    void Log(const QString& what)
    {
        history_.push_back(what);
        if (history_.size() > 12)
            history_.pop_front();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Log(QKeySequence(key | modifiers).toString());
        Press(*form_, key, modifiers);
    }

    // Types the text key by key into whatever has the focus; a long one is pasted.
    void Type(const QString& text)
    {
        Log("type '" + Shorten(text) + "'");
        QWindow* window = form_->windowHandle();
        if (text.size() > 40) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
            return;
        }
        // By code point: a character beyond the BMP is one key, not two halves.
        for (const char32_t c : text.toUcs4()) {
            if (c >= 0x20 && c < 0x7f)
                QTest::keyClick(window, char(c));
            else
                QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
        }
    }

    // Replaces one field's text through its access key, mostly with a value that
    // keeps the run short.
    void Fill()
    {
        const QString hostile = Pick(HostileTexts);
        switch (Uniform(0, 2)) {
        case 0:
            Key(Qt::Key_Z, Qt::AltModifier);
            Type(Uniform(0, 3) > 0 ? QString::number(Uniform(0, QuickRows))
                 : Uniform(0, 30) > 0 ? Pick(QStringList{"-1", "1335", "1336", hostile})
                                      : QString::number(Uniform(QuickRows, 1335)));
            break;
        case 1:
            Key(Qt::Key_T, Qt::AltModifier);
            Type(Uniform(0, 2) > 0 ? QString::number(Uniform(-40, 40))
                                   : Pick(QStringList{"0", "1", "-1", "+1", "2147483647", "-2147483648", hostile}));
            break;
        default:
            Key(Qt::Key_P, Qt::AltModifier);
            Type(Uniform(0, 2) > 0 ? QString::number(Uniform(1, 12))
                                   : Pick(QStringList{"0", "1", "-1", "100000", "2147483647", hostile}));
        }
    }

    void Edit()
    {
        const Qt::Key key = Pick(QList<Qt::Key>{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                                                Qt::Key_A, Qt::Key_Z});
        Key(key, key == Qt::Key_A || key == Qt::Key_Z ? Qt::ControlModifier : Qt::NoModifier);
    }

    // A click somewhere on one of the controls, hidden ones included: the mouse then
    // lands on whatever is shown there.
    void Click()
    {
        TfrmMain& f = *form_;
        QWidget* control = Pick(QList<QWidget*>{f.btnGo, f.btnClose, f.btnStop, f.txtZeilen, f.txtModul, f.txtPSize,
                                                f.Label1, f.Label2, f.Label3, f.Label4, f.lblMsg, f.lblMorvane,
                                                f.lblMaxUsed, f.Bild, f.pnlTitle});
        // One draw after the other, so that a seed plays the same with every compiler.
        const int x = Uniform(1, control->width() - 2);
        const int y = Uniform(1, control->height() - 2);
        const QPoint at = control->mapTo(&f, QPoint(x, y));
        if (f.childAt(at) == f.lblMorvane)
            ++noticeClicks_;
        Log(QString("click %1 at %2,%3").arg(control->objectName()).arg(at.x()).arg(at.y()));
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, at);
    }

    // The one error box a run from the present fields may show: the first field
    // that holds no whole number, else a divisor of 0.
    QString ExpectedError() const
    {
        for (const TEdit* field : {form_->txtZeilen, form_->txtModul, form_->txtPSize}) {
            if (!DecimalValue(field->text().toStdString()))
                return "'" + field->text() + "' is not a valid integer value.";
        }
        return "Division by zero.";
    }

    std::mt19937_64 rng_;
    std::unique_ptr<TfrmMain> form_;
    ModalCatcher catcher_;
    std::size_t boxesSeen_ = 0;
    UrlRecorder recorder_;
    qsizetype noticeClicks_ = 0;
    int reopened_ = 0;
    std::deque<QString> history_;
};

} // namespace

class RandomSessionTest : public QObject {
    Q_OBJECT

private slots:
    void randomSession()
    {
        const std::uint64_t seed = EnvNumber("KOLBRIN_SEED", 5);
        const std::uint64_t actions = EnvNumber("KOLBRIN_ACTIONS", 2500);
        Session session(seed);
        for (std::uint64_t i = 1; i <= actions; ++i) {
            session.Act();
            const QString fault = session.Fault();
            QVERIFY2(fault.isEmpty(), qPrintable(QString("KOLBRIN_SEED=%1, action %2: %3\nlast actions: %4")
                                                     .arg(seed).arg(i).arg(fault, session.History())));
            session.ReopenIfClosed();
        }
        qInfo("seed %llu, %llu actions: %s", qulonglong(seed), qulonglong(actions), qPrintable(session.Summary()));
    }
};

KOLBRIN_TEST_MAIN(RandomSessionTest)
#include "RandomSessionTest.moc"

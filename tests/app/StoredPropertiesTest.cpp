// The stored layout's own properties (stdset="0") against the window's classes:
// uic sets those by name at run time, so a Qt property renamed in the code but not
// in the layout still compiles, and the layout's value silently goes nowhere. Each
// row is one such property on one control of fMain.ui, as the file names them.

#include "TestMain.h"
#include "fMain.h"

#include <QFile>
#include <QMetaObject>
#include <QXmlStreamReader>

class StoredPropertiesTest : public QObject {
    Q_OBJECT

private slots:
    void propertyExists_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("property");
        QFile file(KOLBRIN_STORED_LAYOUT);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        QXmlStreamReader xml(&file);
        // The controls the properties being read belong to, innermost last.
        QList<QStringList> controls;
        while (!xml.atEnd()) {
            xml.readNext();
            const auto attributes = xml.attributes();
            if (xml.isStartElement() && xml.name() == u"widget")
                controls.append({attributes.value("name").toString(), attributes.value("class").toString()});
            else if (xml.isEndElement() && xml.name() == u"widget")
                controls.removeLast();
            else if (xml.isStartElement() && xml.name() == u"property" && !controls.isEmpty()
                     && attributes.value("stdset") == u"0") {
                const QString property = attributes.value("name").toString();
                QTest::addRow("%s.%s", qPrintable(controls.last()[0]), qPrintable(property))
                    << controls.last()[0] << controls.last()[1] << property;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }

    void propertyExists()
    {
        QFETCH(QString, control);
        QFETCH(QString, className);
        QFETCH(QString, property);
        TfrmMain form;
        QWidget* widget = form.objectName() == control ? &form : form.findChild<QWidget*>(control);
        QVERIFY2(widget, "no control of that name in the window");
        QCOMPARE(QString(widget->metaObject()->className()), className);
        QVERIFY2(widget->metaObject()->indexOfProperty(qPrintable(property)) >= 0,
                 qPrintable(className + " has no Qt property " + property));
    }
};

KOLBRIN_TEST_MAIN(StoredPropertiesTest)
#include "StoredPropertiesTest.moc"

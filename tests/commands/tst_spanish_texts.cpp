// What Qt draws itself is Spanish too once the program has loaded Qt's
// Spanish translation: the edit boxes' context menu. The message boxes keep
// their "OK" button.
#include "FormControls.h"
#include "ModalBoxCatcher.h"
#include "desktop/FontSubstitutes.h"
#include "desktop/QtTranslation.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

// An action's text as the menu shows it, without the "&" of its accelerator
// and the shortcut after the tab.
QString shownText(const QAction *action) {
    return action->text().section(u'\t', 0, 0).remove(u'&');
}

} // namespace

class SpanishTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        quarnel::installFontSubstitutes();
        QVERIFY(quarnel::installQtSpanishTranslation(qApp));
    }

    void init() {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    void editContextMenu_data() {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Distancia", "CoeficienteFriccion", "Peso1", "Peso2"})
            QTest::newRow(name) << name;
    }
    void editContextMenu() {
        QFETCH(QString, name);
        const std::unique_ptr<QMenu> menu(
            edit(*form, qPrintable(name))->createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts << shownText(action);
        }
        const QStringList spanish{"Deshacer", "Rehacer", "Cortar",          "Copiar",
                                  "Pegar",    "Borrar",  "Seleccionar todo"};
        QCOMPARE(texts, spanish);
    }

    void messageBoxesKeepOk_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("buttonName");
        QTest::newRow("error box") << "abc"
                                   << "CalcularVelocidad";
        QTest::newRow("About box") << "10"
                                   << "BitBtn1";
    }
    void messageBoxesKeepOk() {
        QFETCH(QString, input);
        QFETCH(QString, buttonName);
        typeInputs(*form, {input, "0.7", "1000", "1500"});
        ModalBoxCatcher catcher;
        button(*form, qPrintable(buttonName))->click();
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.front().buttons, QStringList{"OK"});
    }

private:
    std::unique_ptr<TForm1> form;
};

QTEST_MAIN(SpanishTextsTest)
#include "tst_spanish_texts.moc"

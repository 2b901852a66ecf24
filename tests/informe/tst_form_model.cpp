// The workbench's form model: each kind of input to the case file's text and
// back, the numbers with the user's mark, a bad field marked where it is, the
// test skids' mean, s and N, and the exact result against the known one.
#include "case/CaseFile.h"
#include "informe/ExactResult.h"
#include "informe/FieldKeys.h"
#include "informe/FormCheck.h"
#include "informe/FormState.h"
#include "informe/FormWarnings.h"
#include "informe/PostImpactNotice.h"

#include <QTest>

using namespace quarnel;
using namespace quarnel::informe;

namespace {

// The two marks a form can carry. A default-constructed separator is the point.
const DecimalSeparator comma(U',');
const DecimalSeparator point;

// Fields not given stay empty strings, because the array parameter value-initialises its missing
// elements. An exact entry can therefore be built from one field and still compare equal to one
// read from a case.
InputEntry entry(InputKind kind, std::array<QString, 3> fields) {
    InputEntry e;
    e.kind = kind;
    e.fields = std::move(fields);
    return e;
}

// The README's worked example: 10 m, 0.7, 1000 kg, 1500 kg give 14.35 m/s,
// 51.67 km/h.
FormState workedExample(DecimalSeparator mark) {
    // By hand: sqrt(1500 x 0.7 x 10 x 19.62 / 1000) = sqrt(206.01) = 14.353 m/s, times 3.6 = 51.67
    // km/h. Tests start from this form and change one or two inputs, so altering a value here
    // shifts their expected numbers.
    FormState form;
    form.mark = mark;
    const bool isComma = mark == comma;
    // The order is fixed and the tests index by it: 0 distance, 1 friction, 2 weight of vehicle 1,
    // 3 weight of vehicle 2. Friction alone has decimals, so it alone depends on the mark.
    form.inputs = {
        entry(InputKind::exact, {QStringLiteral("10")}),
        entry(InputKind::exact, {isComma ? QStringLiteral("0,7") : QStringLiteral("0.7")}),
        entry(InputKind::exact, {QStringLiteral("1000")}),
        entry(InputKind::exact, {QStringLiteral("1500")})};
    return form;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one named without it. Each test builds its own form or case, so none depends on another having
// run before.
class FormModelTest : public QObject {
    Q_OBJECT

private slots:
    void aSpeedBelowTheSlideIsWarnedAtTheMeans();
    void eachKindToTheCaseAndBack_data();
    void eachKindToTheCaseAndBack();
    void aCaseWrittenWithAPointOpensWithTheUsersComma();
    void theCaseFileKeepsTheFormWhole();
    void skidsTheTableCannotHoldAreKeptWhole_data();
    void skidsTheTableCannotHoldAreKeptWhole();
    void theModeFollowsTheInputs();
    void theLocalesMark();
    void theExactResultHasTheWindowsDigits();
    void aBadFieldIsMarkedWhereItIsAndGivesNoResult_data();
    void aBadFieldIsMarkedWhereItIsAndGivesNoResult();
    void emptyFieldsAreMissingNotFaults();
    void theSkidsTableGivesMeanSAndN();
    void theSkidsOfStopsAreWorkedOutFromSpeedAndDistance();
    void optionsAreCheckedWithQuarnelCalcsRules();
    void implausibleValuesAreWarnedNotRefused();
};

// Each row holds the typed fields, always with the comma, and the case text expected for each
// mark. Only the decimal mark may differ between the two texts; the colons and the ".." stay.
void FormModelTest::eachKindToTheCaseAndBack_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("commaText");
    QTest::addColumn<QString>("pointText");
    // The forms of quarnel-calc's inputs, typed with each mark.
    QTest::newRow("exacto") << int(InputKind::exact) << QStringList{"12,5"} << "12,5"
                            << "12.5";
    QTest::newRow("intervalo") << int(InputKind::interval) << QStringList{"9,5", "10,5"}
                               << "9,5..10,5"
                               << "9.5..10.5";
    QTest::newRow("normal") << int(InputKind::normal) << QStringList{"1000", "10,5"}
                            << "normal:1000:10,5"
                            << "normal:1000:10.5";
    QTest::newRow("triangular") << int(InputKind::triangular) << QStringList{"0,6", "0,7", "0,75"}
                                << "triangular:0,6:0,7:0,75"
                                << "triangular:0.6:0.7:0.75";
    // The third field is the number of tests N, a whole number, so it reads the same under both
    // marks.
    QTest::newRow("media de N") << int(InputKind::student) << QStringList{"0,7", "0,03", "5"}
                                << "student:0,7:0,03:5"
                                << "student:0.7:0.03:5";
}

void FormModelTest::eachKindToTheCaseAndBack() {
    QFETCH(int, kind);
    QFETCH(QStringList, fields);
    QFETCH(QString, commaText);
    QFETCH(QString, pointText);
    std::array<QString, 3> typed;
    // Rows have one to three fields. The rest of the array stays empty, as it must in the entry
    // read back, or the comparison of whole entries would fail.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        typed[std::size_t(i)] = fields[i];
    }
    // This entry is both the source of the written text and the expected value of the two readings
    // below.
    const InputEntry asTyped = entry(InputKind(kind), typed);
    QCOMPARE(QString::fromStdString(caseTextOf(asTyped, comma)), commaText);
    // Back from the case's text with the same mark, and from one written
    // with a point for a user of the comma.
    QCOMPARE(entryOfCaseText(commaText.toStdString(), comma, comma), asTyped);
    // The second argument is the mark the text was written with, the third the mark of the user
    // who opens it: "12.5" has to come back as "12,5".
    QCOMPARE(entryOfCaseText(pointText.toStdString(), point, comma), asTyped);
    // The opposite crossing: comma text opened by a user of the point, then written again with the
    // point.
    QCOMPARE(QString::fromStdString(
                 caseTextOf(entryOfCaseText(commaText.toStdString(), comma, point), point)),
             pointText);
}

void FormModelTest::aCaseWrittenWithAPointOpensWithTheUsersComma() {
    casefile::Case theCase;
    // With the point as decimal mark, commas can separate the skids. The case sets no decimalMark,
    // and its numbers are read as written with the point.
    theCase.inputs = {"9.5..10.5", "skids:0.62,0.70,0.66,0.68,0.64", "normal:1000:10", "1500"};
    theCase.uncertainty = true;
    theCase.limit = "50.5";
    theCase.coverage = "99";
    theCase.commonWeightError = "0.5";
    const FormState form = formOfCase(theCase, comma);
    QCOMPARE(form.inputs[0].fields[0], QStringLiteral("9,5"));
    QCOMPARE(form.inputs[0].fields[1], QStringLiteral("10,5"));
    QCOMPARE(form.inputs[1].kind, InputKind::skids);
    QCOMPARE(form.inputs[1].skids.size(), std::size_t(5));
    // The trailing zero survives, so the mark is exchanged in the text; going through a number
    // would give "0,7".
    QCOMPARE(form.inputs[1].skids[1].first, QStringLiteral("0,70"));
    QCOMPARE(form.limit, QStringLiteral("50,5"));
    QCOMPARE(form.commonWeightError, QStringLiteral("0,5"));
    const casefile::Case saved = caseOfForm(form);
    // The saved case takes the form's mark, not the one it was opened with, and its numbers have
    // to agree with that mark.
    QCOMPARE(saved.decimalMark, std::string(","));
    // Once the comma is the decimal mark it can no longer separate skids, so the list is written
    // with semicolons.
    QCOMPARE(saved.inputs[1], std::string("skids:0,62;0,70;0,66;0,68;0,64"));
    QCOMPARE(saved.inputs[2], std::string("normal:1000:10"));
    QCOMPARE(*saved.limit, std::string("50,5"));
}

void FormModelTest::skidsTheTableCannotHoldAreKeptWhole_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("text");
    // quarnel-calc reads both; the workbench's table holds one form of skid,
    // and only for the friction.
    QTest::newRow("coefficients and stops mixed")
        << 1 << QStringLiteral("skids:50/14;0,70;60/20,5;0,66");
    QTest::newRow("a coefficient first, then a stop")
        << 1 << QStringLiteral("skids:0,70;50/14;0,66");
    QTest::newRow("skids for a weight") << 2 << QStringLiteral("skids:1000;1010;990");
}

// A skids text that does not fit the table goes unaltered into the first field of an exact entry.
// That keeps it intact for saving, while the check stops it from being used as a number.
void FormModelTest::skidsTheTableCannotHoldAreKeptWhole() {
    QFETCH(int, input);
    QFETCH(QString, text);
    casefile::Case theCase;
    theCase.inputs = {"10", "0,7", "1000", "1500"};
    // One input of a valid case is replaced, so a problem found later can come only from this
    // text.
    theCase.inputs[std::size_t(input)] = text.toStdString();
    theCase.decimalMark.assign(1, ',');
    const FormState form = formOfCase(theCase, comma);
    // The kind falls back to exact; as skids, the table would have to drop or convert part of the
    // list.
    QCOMPARE(form.inputs[std::size_t(input)].kind, InputKind::exact);
    QCOMPARE(form.inputs[std::size_t(input)].fields[0], text);
    // Saved again, the case is the one opened, byte for byte.
    QCOMPARE(caseOfForm(form).inputs, theCase.inputs);
    // Marked where it is, and no result.
    const FormProblems problems = checkForm(form);
    // The message must name quarnel-calc --open, since that program can read the text the table
    // cannot hold.
    QVERIFY(problems.byField.contains(inputFieldKey(input, 0)));
    QVERIFY2(problems.byField.value(inputFieldKey(input, 0))
                 .contains(QStringLiteral("quarnel-calc --open")),
             qPrintable(problems.byField.value(inputFieldKey(input, 0))));
}

void FormModelTest::theCaseFileKeepsTheFormWhole() {
    FormState form = workedExample(comma);
    // Starting from a fresh entry removes the "0,7" of the worked example. A skids text has no
    // place for that field, so it would be lost in the file and the final comparison would fail.
    form.inputs[1] = InputEntry{};
    form.inputs[1].kind = InputKind::skids;
    form.inputs[1].skidsForm = SkidsForm::stops;
    form.inputs[1].skids = {{"50", "14,2"}, {"60", "20,5"}, {"55", "17"}};
    form.inputs[2] = entry(InputKind::normal, {"1000", "15"});
    form.texts[0] = QStringLiteral("AT-2026/0042");
    // A line break, accents and quotation marks test that the file format gives back free text
    // exactly.
    form.texts[6] = QStringLiteral("Línea 1\nLínea 2 «citada»");
    form.limit = QStringLiteral("50");
    form.seed = QStringLiteral("11");
    form.trials = QStringLiteral("20000");
    // Limit, seed and trials are options of the Monte Carlo, so it is turned on for them to belong
    // in the case.
    form.monteCarlo = true;
    const std::string file = casefile::caseFileText(caseOfForm(form), "quarnel-informe");
    const auto read = casefile::readCaseFile(file);
    QVERIFY(std::holds_alternative<casefile::Case>(read));
    // Whole forms are compared, so anything lost in writing or reading fails here. The case is
    // opened with the same comma, otherwise the number fields would come back with another mark.
    QCOMPARE(formOfCase(std::get<casefile::Case>(read), comma), form);
}

void FormModelTest::theModeFollowsTheInputs() {
    FormState form = workedExample(point);
    // Four exact inputs ask for neither mode.
    QVERIFY(!caseOfForm(form).range && !caseOfForm(form).uncertainty);
    form.inputs[0] = entry(InputKind::interval, {"9.5", "10.5"});
    QVERIFY(caseOfForm(form).range && !caseOfForm(form).uncertainty);
    // The same interval now selects uncertainty in place of range; the two are not set together.
    form.monteCarlo = true; // intervals as rectangular distributions
    QVERIFY(!caseOfForm(form).range && caseOfForm(form).uncertainty);
    form.monteCarlo = false;
    form.inputs[2] = entry(InputKind::normal, {"1000", "10"});
    // A distribution is enough to select uncertainty, even with the Monte Carlo switch off again.
    QVERIFY(caseOfForm(form).uncertainty);
    form = workedExample(point);
    // Set on a fresh form of exact inputs, so the common weight error alone must bring in
    // uncertainty.
    form.commonWeightError = QStringLiteral("1");
    QVERIFY(caseOfForm(form).uncertainty);
    QCOMPARE(*caseOfForm(form).commonWeightError, std::string("1"));
    // Options belong to the Monte Carlo: none is written without it.
    form = workedExample(point);
    form.limit = QStringLiteral("50");
    QVERIFY(!caseOfForm(form).limit);
}

void FormModelTest::theLocalesMark() {
    // The locale gives its decimal point as a string while formMarkOf takes one character, hence
    // front().
    QCOMPARE(formMarkOf(QLocale(QLocale::Spanish, QLocale::Spain).decimalPoint().front()), comma);
    QCOMPARE(formMarkOf(QLocale(QLocale::English, QLocale::UnitedStates).decimalPoint().front()),
             point);
    // A mark of neither kind: the point, as quarnel-calc without options.
    QCOMPARE(formMarkOf(QChar(0x066B)), point);
}

void FormModelTest::theExactResultHasTheWindowsDigits() {
    // Both marks must lead to the same numbers and differ only in the text.
    for (const DecimalSeparator mark : {comma, point}) {
        const FormState form = workedExample(mark);
        QVERIFY(checkForm(form).empty());
        const ExactOutcome outcome = exactResult(form);
        QVERIFY(outcome.result);
        QVERIFY(!outcome.atMeans);
        // The result is rounded to two decimals: the unrounded speed is 14.35305, well outside the
        // tolerance of QCOMPARE.
        QCOMPARE(outcome.result->metersPerSecond, 14.35);
        // The conversion uses the unrounded speed: 14.35305 x 3.6 = 51.67, whereas the rounded
        // 14.35 would give 51.66.
        QCOMPARE(outcome.result->kilometersPerHour, 51.67);
        QCOMPARE(QString::fromStdString(outcome.result->kilometersPerHourText),
                 mark == comma ? QStringLiteral("51,67 km/h") : QStringLiteral("51.67 km/h"));
    }
    // An interval of the distance: at its middle, sqrt(1500 x 0.7 x 10 x 19.62 / 1000)
    // again: 51.67 km/h.
    FormState form = workedExample(comma);
    form.inputs[0] = entry(InputKind::interval, {"9,5", "10,5"});
    const ExactOutcome outcome = exactResult(form);
    // The flag tells an estimate at central values from a result on exact inputs, where it was
    // false above.
    QVERIFY(outcome.atMeans);
    QCOMPARE(outcome.result->kilometersPerHour, 51.67);
}

// In each row, input and badField say where the fault must be shown, and says is a fragment its
// message must contain. All rows are typed under the comma.
void FormModelTest::aBadFieldIsMarkedWhereItIsAndGivesNoResult_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("badField");
    QTest::addColumn<QString>("says");
    QTest::newRow("letters") << 0 << int(InputKind::exact) << QStringList{"10x"} << 0
                             << "«10x» no es un número (la marca decimal es «,»)";
    QTest::newRow("the other mark")
        << 1 << int(InputKind::exact) << QStringList{"0.7"} << 0 << "«0.7» no es un número";
    // Under the comma "1.000" might be meant as a thousand; it is refused, not silently read as 1.
    QTest::newRow("thousands mark")
        << 2 << int(InputKind::exact) << QStringList{"1.000"} << 0 << "no es un número";
    QTest::newRow("zero") << 0 << int(InputKind::exact) << QStringList{"0"} << 0
                          << "Debe ser mayor que cero.";
    QTest::newRow("negative") << 3 << int(InputKind::exact) << QStringList{"-1500"} << 0
                              << "Debe ser mayor que cero.";
    // When the ends are reversed the fault goes to the second field, the maximum.
    QTest::newRow("high below low") << 0 << int(InputKind::interval) << QStringList{"10,5", "9,5"}
                                    << 1 << "El máximo es menor que el mínimo.";
    // Fields run minimum, mode, maximum, so the mode is field 1: 0,8 lies above the maximum 0,75.
    QTest::newRow("mode outside") << 1 << int(InputKind::triangular)
                                  << QStringList{"0,6", "0,8", "0,75"} << 1
                                  << "La moda debe estar entre el mínimo y el máximo.";
    QTest::newRow("N not whole") << 1 << int(InputKind::student)
                                 << QStringList{"0,7", "0,03", "4,5"} << 2
                                 << "Debe ser un número entero igual o mayor que 2.";
    QTest::newRow("N one") << 1 << int(InputKind::student) << QStringList{"0,7", "0,03", "1"} << 2
                           << "Debe ser un número entero igual o mayor que 2.";
    QTest::newRow("sd zero") << 2 << int(InputKind::normal) << QStringList{"1000", "0"} << 1
                             << "Debe ser mayor que cero.";
    // quarnel-calc's own rule: too much probability at or below zero.
    QTest::newRow("mass below zero")
        << 1 << int(InputKind::normal) << QStringList{"0,1", "0,1"} << 0 << "probab";
}

// Puts one faulty entry into the valid worked example. In the last row, a normal with mean 0,1 and
// deviation 0,1 has its mean one deviation above zero, so about 16 % of its probability lies at or
// below zero; the mean's field is marked.
void FormModelTest::aBadFieldIsMarkedWhereItIsAndGivesNoResult() {
    QFETCH(int, input);
    QFETCH(int, kind);
    QFETCH(QStringList, fields);
    QFETCH(int, badField);
    QFETCH(QString, says);
    FormState form = workedExample(comma);
    std::array<QString, 3> typed;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        typed[std::size_t(i)] = fields[i];
    }
    form.inputs[std::size_t(input)] = entry(InputKind(kind), typed);
    const FormProblems problems = checkForm(form);
    // One fault gives one mark and does not spread to other fields. This also has to precede the
    // next check, whose message calls firstKey, which needs a map that is not empty.
    QCOMPARE(problems.byField.size(), 1);
    const QString key = inputFieldKey(input, badField);
    QVERIFY2(problems.byField.contains(key), qPrintable(problems.byField.firstKey()));
    QVERIFY2(problems.byField.value(key).contains(says), qPrintable(problems.byField.value(key)));
    QVERIFY(!problems.empty());
}

// Blank inputs are listed by name, in input order, under missing, and no field is marked: a form
// just opened shows no errors.
void FormModelTest::emptyFieldsAreMissingNotFaults() {
    FormState form;
    form.mark = comma;
    const FormProblems problems = checkForm(form);
    QVERIFY(problems.byField.isEmpty());
    QCOMPARE(problems.missing, (QStringList{"distancia", "rozamiento", "peso del vehículo 1",
                                            "peso del vehículo 2"}));
}

void FormModelTest::theSkidsTableGivesMeanSAndN() {
    // Worked by hand: 0.62, 0.70, 0.66, 0.68, 0.64 have mean 0.66 and squares
    // about it 0.004, so s = sqrt(0.004 / 4) = 0.0316228; N = 5.
    FormState form = workedExample(comma);
    form.inputs[1].kind = InputKind::skids;
    // The third row is blank on purpose: it must not count as a skid, stop the check or change the
    // statistics.
    form.inputs[1].skids = {{"0,62", {}}, {"0,70", {}}, {"", {}},
                            {"0,66", {}}, {"0,68", {}}, {"0,64", {}}};
    QVERIFY2(checkForm(form).empty(), qPrintable(checkForm(form).byField.values().join(' ')));
    const auto summary = skidsSummaryOf(form);
    QVERIFY(summary);
    QCOMPARE(summary->count, std::size_t(5));
    // The tolerance is a few units in the last place of a double, so mean and s must be kept
    // unrounded.
    QVERIFY(std::abs(summary->mean - 0.66) < 1e-15);
    QVERIFY(std::abs(summary->s - 0.0316227766016838) < 1e-15);
    // The blank row is not written, and "0,70" keeps the digits as typed.
    QCOMPARE(caseOfForm(form).inputs[1], std::string("skids:0,62;0,70;0,66;0,68;0,64"));
    // Measured skids select uncertainty by themselves; the Monte Carlo switch is off here.
    QVERIFY(caseOfForm(form).uncertainty);
    // The estimate is computed at their mean, 0.66.
    const ExactOutcome outcome = exactResult(form);
    QCOMPARE(outcome.values[1], std::string("0,66"));

    // A bad skid is marked in its row; one skid alone is too few.
    form.inputs[1].skids[3].first = QStringLiteral("0.66");
    // The key uses the row's place in the table, blank rows included: the point was typed in table
    // row 3, although it is only the third skid filled in.
    QVERIFY(checkForm(form).byField.contains(skidFieldKey(3, 0)));
    // A standard deviation divides by N - 1, which is zero for one skid. The fault concerns the
    // list as a whole, so it goes under the table's key and not a row's.
    form.inputs[1].skids = {{"0,7", {}}};
    QVERIFY(checkForm(form).byField.value(skidsTableKey).contains(QStringLiteral("al menos 2")));
    // Two equal skids give s = 0, which leaves no spread to work with.
    form.inputs[1].skids = {{"0,7", {}}, {"0,7", {}}};
    // Either the Spanish or the English wording of the reason is accepted.
    QVERIFY(checkForm(form).byField.value(skidsTableKey).contains(QStringLiteral("iguales")) ||
            checkForm(form).byField.value(skidsTableKey).contains(QStringLiteral("same")));
}

// The friction of a stop is v² / (2 x 9.81 x d), with v in m/s, so km/h are divided by 3.6 first.
// With two stops each lies half their difference from the mean; the squares add up to difference²
// / 2, and N - 1 is 1, which gives the difference over sqrt(2).
void FormModelTest::theSkidsOfStopsAreWorkedOutFromSpeedAndDistance() {
    // 36 km/h (10 m/s) stopping in 10 m: 100 / 196.2 = 0.509684; 72 km/h
    // (20 m/s) in 25 m: 400 / 490.5 = 0.815494. Mean 0.662589, s their
    // difference over sqrt(2): 0.216241.
    FormState form = workedExample(comma);
    form.inputs[1].kind = InputKind::skids;
    form.inputs[1].skidsForm = SkidsForm::stops;
    form.inputs[1].skids = {{"36", "10"}, {"72", "25"}};
    const auto summary = skidsSummaryOf(form);
    QVERIFY(summary);
    QCOMPARE(summary->count, std::size_t(2));
    QVERIFY(std::abs(summary->frictions[0] - 0.509683995922528) < 1e-15);
    QVERIFY(std::abs(summary->frictions[1] - 0.8154943934760448) < 1e-15);
    QVERIFY(std::abs(summary->mean - 0.6625891946992865) < 1e-15);
    QVERIFY(std::abs(summary->s - 0.2162406058674457) < 1e-15);
    // Speeds and distances are saved as typed, not the frictions worked out from them, so the
    // measurements can be edited when the case is opened again.
    QCOMPARE(caseOfForm(form).inputs[1], std::string("skids:36/10;72/25"));
    // A stop without its distance is marked in its cell.
    form.inputs[1].skids[1].second = QStringLiteral("x");
    // Column 0 is the speed and column 1 the distance; the second stop is row 1.
    QVERIFY(checkForm(form).byField.contains(skidFieldKey(1, 1)));
}

void FormModelTest::optionsAreCheckedWithQuarnelCalcsRules() {
    FormState form = workedExample(comma);
    form.monteCarlo = true;
    form.inputs[0] = entry(InputKind::interval, {"9,5", "10,5"});
    // At 100 % the rule for the fewest trials, 100 / (1 - p), would divide by zero, so full
    // coverage is refused.
    form.coverage = QStringLiteral("100");
    form.seed = QStringLiteral("-1");
    form.limit = QStringLiteral("50,5");
    const FormProblems problems = checkForm(form);
    QVERIFY(problems.byField.contains(coverageKey));
    QVERIFY(problems.byField.contains(seedKey));
    QVERIFY(!problems.byField.contains(limitKey)); // "50,5" with the comma is a speed
    // Exactly the two bad options are marked; the limit and the interval pass.
    QCOMPARE(problems.byField.size(), 2);
    // The fewest trials follow the coverage: 100 / (1 - p), 2000 at 95 %,
    // 10000 at 99 %.
    form.seed.clear();
    // 100 / (1 - 0.99) = 10000, so 9999 is one too few and 10000 is just enough.
    form.coverage = QStringLiteral("99");
    form.trials = QStringLiteral("9999");
    QCOMPARE(checkForm(form).byField.keys(), QStringList{trialsKey});
    form.trials = QStringLiteral("10000");
    QVERIFY(checkForm(form).empty());
    // An empty coverage counts as 95 %, which lowers the minimum to 100 / 0.05 = 2000.
    form.coverage.clear();
    form.trials = QStringLiteral("1999");
    QCOMPARE(checkForm(form).byField.keys(), QStringList{trialsKey});
    form.trials = QStringLiteral("2000");
    QVERIFY(checkForm(form).empty());
}

void FormModelTest::implausibleValuesAreWarnedNotRefused() {
    FormState form = workedExample(comma);
    form.inputs[0].fields[0] = QStringLiteral("350");
    form.inputs[2].fields[0] = QStringLiteral("70000");
    // Unusual values are no faults: the check stays empty and a result is still computed. Warnings
    // come from a separate function.
    QVERIFY(checkForm(form).empty());
    QVERIFY(exactResult(form).result);
    // A QMap lists its keys in sorted order, so the expected list below has to be in that order
    // too.
    const QMap<QString, QString> warnings = formWarnings(form);
    // 1500 kg of vehicle 2 below the 70 000 of vehicle 1 also puts the speed
    // below the slide's: warned beside weight 2.
    QCOMPARE(warnings.keys(),
             (QStringList{inputFieldKey(0, 0), inputFieldKey(2, 0), inputFieldKey(3, 0)}));
    QVERIFY(warnings.value(inputFieldKey(0, 0)).contains(QStringLiteral("350")));
    QVERIFY(warnings.value(inputFieldKey(3, 0))
                .startsWith(QStringLiteral("Aviso: la velocidad de impacto, ")));
    // The edges of the page's ranges are values met in practice.
    form.inputs[0].fields[0] = QStringLiteral("300");
    form.inputs[1].fields[0] = QStringLiteral("0,1");
    form.inputs[2].fields[0] = QStringLiteral("50");
    // The light vehicle has to be the first: with weight 2 above weight 1 the speed exceeds the
    // slide's. Swapping 50 and 60000 would bring up that other warning and the map would not be
    // empty.
    form.inputs[3].fields[0] = QStringLiteral("60000");
    QVERIFY(formWarnings(form).isEmpty());
    // Just above the friction range, and 0,09 below is just under its lower edge of 0,1; each must
    // warn on that field alone.
    form.inputs[1].fields[0] = QStringLiteral("1,21");
    QCOMPARE(formWarnings(form).keys(), QStringList{inputFieldKey(1, 0)});
    form.inputs[1].fields[0] = QStringLiteral("0,09");
    QCOMPARE(formWarnings(form).keys(), QStringList{inputFieldKey(1, 0)});
}

// Weight 1 normal about 1500 kg, weight 2 1000: at the means the speed is
// w · √(1000 ⁄ 1500) = 34,45 km/h, below w = 3,6 · √(2 · 0,7 · 9,81 · 10) =
// 42,19 km/h (worked by hand). With the weights the other way round, nothing.
void FormModelTest::aSpeedBelowTheSlideIsWarnedAtTheMeans() {
    FormState form = workedExample(comma);
    form.inputs[2] = entry(InputKind::normal, {"1500", "10"});
    form.inputs[3] = entry(InputKind::exact, {"1000"});
    const auto notice = postImpactNotice(form);
    QVERIFY(notice);
    QVERIFY2(notice->startsWith(QStringLiteral(
                 "Aviso: en las medias de los datos, la velocidad de impacto, 34,45 km/h, queda "
                 "por debajo de w = √(2·μ·g·d), 42,19 km/h,")),
             qPrintable(*notice));
    // The notice reaches the form through formWarnings, word for word, beside the weight of
    // vehicle 2.
    QCOMPARE(formWarnings(form).value(inputFieldKey(3, 0)), *notice);
    // Swapped, the factor is √(1500 ⁄ 1000), above 1: 51,67 km/h against 42,19.
    form.inputs[2] = entry(InputKind::normal, {"1000", "10"});
    form.inputs[3] = entry(InputKind::exact, {"1500"});
    QVERIFY(!postImpactNotice(form));
    // A form with a fault gives no warning of this kind.
    form.inputs[2] = entry(InputKind::normal, {"1500", "x"});
    form.inputs[3] = entry(InputKind::exact, {"1000"});
    QVERIFY(!postImpactNotice(form));
}

// The guiless main creates no GUI application, so these tests run without a display. The .moc file
// is included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(FormModelTest)
#include "tst_form_model.moc"

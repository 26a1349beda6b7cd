// The average earnings of a relation (record 58) in an exchange file: stored into the relation
// named, and a record the form refuses, or one naming a relation the employee has not got, is
// logged as an error with its line and stores nothing.

#include "TriPracovniciFixture.h"
#include "common/CBoMzdaS.h"

class VymenaPrumeruTest : public TriPracovniciTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    // The record of the relation `klic` of the employee of the personal number `cislo` (Adam's
    // by default) with the hourly average `prumer` in hundredths.
    static QString prumer(const QString& klic, const QString& prumer,
                          const QString& cislo = QStringLiteral("101"))
    {
        return QStringList{QStringLiteral("@58"),
                           QString(),
                           cislo,
                           klic,
                           prumer,
                           QString(),
                           QString(),
                           QString(),
                           QString(),
                           QString()}
                   .join(u'|') +
               u'|';
    }

    // The hourly average stored in Adam's first relation, 0 when none, read afresh.
    qint32 ulozenyPrumer()
    {
        if (stroj().IsOtevren())
            stroj().ClosePracovnik();
        EXPECT_EQ(stroj().OpenPracovnik(m_pracovnici[0]), 0);
        const CBoMzdaS* p = stroj().GetPracMes()->FindPomer(1)->GetMzdaPlat();
        const qint32 hodnota = p ? p->hodnota : 0;
        stroj().ClosePracovnik();
        return hodnota;
    }
};

// 160.00 Kč an hour for relation 1 is stored (16 000 hundredths); relation 3 Adam has not got
// and "12x" is no whole number: both are logged with their lines, neither stores anything.
// The records change relations, so the recomputation is offered (and declined).
TEST_F(VymenaPrumeruTest, RefusedAveragesAreLoggedWithTheirLinesAndTheGoodOneIsStored)
{
    const QString chybiPomer = prumer(QStringLiteral(":3"), QStringLiteral("17000"));
    const QString chybneCislo = prumer(QStringLiteral(":1"), QStringLiteral("12x"));
    const QString dobry = prumer(QStringLiteral(":1"), QStringLiteral("16000"));
    ASSERT_NO_FATAL_FAILURE(
        ZapsatRadky1250(m_folder.file("prumery.txt"), {chybiPomer, chybneCislo, dobry}));
    ASSERT_TRUE(importovatBezPrepoctu(m_folder.file("prumery.txt")));
    const QString chyba = QStringLiteral(">>>Error:   \t");
    EXPECT_EQ(importLog("prumery.log"),
              (QStringList{chyba + QStringLiteral("Nejednoznačné označení pracovního poměru nebo "
                                                  "poměr nenalezen!"),
                           chyba + chybiPomer,
                           chyba + QStringLiteral("Průměrný výdělek musí být celé číslo od 0 do "
                                                  "2147483647 (haléře za hodinu)!"),
                           chyba + chybneCislo}));
    EXPECT_EQ(ulozenyPrumer(), 16000);
}

// An employee the file names again after another one is opened as his first records left him,
// not from rows read before them (as rows read ahead for several employees at once would be).
// Adam's average of 150.00 Kč an hour is stored by a first import; the second file raises it to
// 160.00, gives Bedřich his own, and sets Adam's back to 150.00: 15 000 hundredths stay. Opened
// from his rows as they stood before his first run, Adam's last record would seem to change
// nothing, and the 16 000 his first run stored would stay.
TEST_F(VymenaPrumeruTest, AnEmployeeNamedAgainAfterAnotherIsReadAsHisFirstRecordsLeftHim)
{
    const QString puvodni = prumer(QStringLiteral(":1"), QStringLiteral("15000"));
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(m_folder.file("puvodni.txt"), {puvodni}));
    ASSERT_TRUE(importovatBezPrepoctu(m_folder.file("puvodni.txt")));
    ASSERT_EQ(ulozenyPrumer(), 15000);

    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(
        m_folder.file("znovu.txt"),
        {prumer(QStringLiteral(":1"), QStringLiteral("16000")),
         prumer(QStringLiteral(":1"), QStringLiteral("14000"), QStringLiteral("102")), puvodni}));
    ASSERT_TRUE(importovatBezPrepoctu(m_folder.file("znovu.txt")));
    // Every record is applied: the log, which takes the refused ones, stays empty.
    EXPECT_EQ(importLog("znovu.log"), QStringList());
    EXPECT_EQ(ulozenyPrumer(), 15000);
}

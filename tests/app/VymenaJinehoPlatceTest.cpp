// The yearly record of another payer with its relief months (record 13) in an exchange file:
// found by its year, its two names and its months, or made with the next payer number.

#include "TriPracovniciFixture.h"
#include "common/CAoDanRok.h"
#include "forms/CAoImportLog.h"

#include <QFile>

class VymenaJinehoPlatceTest : public TriPracovniciTest
{
protected:
    // Adam's records of 2010 from other payers, read after opening him afresh: payer number,
    // names, months, the three advance figures and the relief items (kind:months).
    QStringList jiniPlatci()
    {
        if (stroj().IsOtevren())
            stroj().ClosePracovnik();
        QStringList zaznamy;
        EXPECT_EQ(stroj().OpenPracovnik(m_pracovnici[0]), 0);
        for (const CAoDanRok& r : stroj().m_danRoky) {
            if (r.rok != 2010 || r.cislo_platce < CAoDanRok::kPrvniJinyPlatce ||
                r.cislo_platce == CAoDanRok::kPlatceZuctovani)
                continue;
            QStringList z{QString::number(r.cislo_platce),
                          r.platce,
                          r.dic_platce,
                          QString::number(r.obdobi),
                          QString::number(r.zal_prijem),
                          QString::number(r.zal_pojistne),
                          QString::number(r.zaloha)};
            for (const CAoProhlaseniPolozka& p : r.polozky)
                z << QStringLiteral("%1:%2").arg(p.kod).arg(p.obdobi);
            zaznamy << z.join(u'/');
        }
        stroj().ClosePracovnik();
        return zaznamy;
    }
};

// January to June at the other payer ("111111000000": 1 in each of the first six months,
// 0x555 = 1365), the declaration signed in January to March ("222": 2 + 8 + 32 = 42) and the
// relief of kind 3 in February and March ("0220": 2 in February and March, 8 + 32 = 40), the
// income of 60 000.00, the insurance of 7 500.00 and the advance of 9 000.00 in hundredths.
// The same record with another income, the declaration signed in April and the relief in April
// only ("0002": 2 << 6 = 128) reaches the same yearly record: its figures are replaced, that
// relief too, the declaration is merged. A relief in a month whose declaration is not signed
// would be cleared at once, the record being of the processed year.
TEST_F(VymenaJinehoPlatceTest, AnotherPayersYearIsMadeOnceAndThenUpdated)
{
    const QString prvni = QStringLiteral(
        "@13||101|2010|Jiný plátce s.r.o.|CZ12345678|111111000000|222|0220|||6000000|750000|"
        "900000|");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(m_folder.file("platce.txt"), {prvni}));
    ASSERT_TRUE(importovatBezPrepoctu(m_folder.file("platce.txt"), false));
    EXPECT_EQ(jiniPlatci(),
              QStringList{QStringLiteral(
                  "5/Jiný plátce s.r.o./CZ12345678/1365/6000000/750000/900000/1:42/3:40")});
    QFile log(m_folder.file("platce.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()), QStringLiteral(">>>OK:      \t") + prvni + "\r\n");
    log.close();

    const QString druhy = QStringLiteral(
        "@13||101|2010|Jiný plátce s.r.o.|CZ12345678|111111000000|0002|0002|||7000000|#|#|");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(m_folder.file("platce.txt"), {druhy}));
    ASSERT_TRUE(importovatBezPrepoctu(m_folder.file("platce.txt"), false));
    // The declaration: January to March merged with April (42 | 128 = 170).
    EXPECT_EQ(jiniPlatci(),
              QStringList{QStringLiteral(
                  "5/Jiný plátce s.r.o./CZ12345678/1365/7000000/750000/900000/1:170/3:128")});
}

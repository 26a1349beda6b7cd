#include "views/KonfUzivatelZruseni.h"

#include "KonfFixture.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "payroll/core/CBoCasovyStav.h"

#include <QSysInfo>
#include <gtest/gtest.h>
#include <memory>

namespace {

class UzivatelZruseniTest : public KonfTest
{
protected:
    KonfUzivatelZruseni zruseni(qint32 prihlaseny)
    {
        return KonfUzivatelZruseni(data, casovyStav, kFirma, prihlaseny);
    }
    bool existuje(qint32 id)
    {
        return Pocet("UZIVATEL", QStringLiteral("uuzivatel_id = %1").arg(id)) == 1;
    }

    int otazky = 0;
};

TEST_F(UzivatelZruseniTest, TheOwnRowAndTheLastManagerStayWithoutAQuestion)
{
    const qint32 vedouci = uzivatel(QStringLiteral("VED"), 0x04);
    const qint32 personalni = uzivatel(QStringLiteral("PER"), 0x01);
    prihlasit(personalni, 0x01);
    const auto ano = [this] { return ++otazky, true; };
    EXPECT_EQ(zruseni(personalni).Zrusit(personalni, ano), KonfUzivatelZruseni::kVlastni);
    EXPECT_EQ(zruseni(personalni).Zrusit(vedouci, ano), KonfUzivatelZruseni::kPosledniVedouci);
    EXPECT_FALSE(zruseni(personalni).LzeZrusit(vedouci));
    EXPECT_EQ(otazky, 0);
    EXPECT_TRUE(existuje(vedouci));
    EXPECT_TRUE(existuje(personalni));

    // With a second manager either one may go.
    const qint32 druhy = uzivatel(QStringLiteral("VED2"), 0x04);
    EXPECT_TRUE(zruseni(personalni).LzeZrusit(vedouci));
    EXPECT_EQ(zruseni(personalni).Zrusit(druhy, ano), KonfUzivatelZruseni::kZruseno);
    EXPECT_EQ(otazky, 1);
    EXPECT_FALSE(existuje(druhy));
}

TEST_F(UzivatelZruseniTest, TheOnlyHolderOfARightPassesItToTheManagers)
{
    const qint32 vedouci = uzivatel(QStringLiteral("VED"), 0x04);
    const qint32 vedouci2 = uzivatel(QStringLiteral("VED2"), 0x04 | 0x40);
    const qint32 personalni = uzivatel(QStringLiteral("PER"), 0x01);
    const qint32 ucetni = uzivatel(QStringLiteral("UCT"), 0x02);
    const qint32 ucetni2 = uzivatel(QStringLiteral("UCT2"), 0x02);
    prihlasit(vedouci, 0x04);

    // Answered No: nothing changes.
    EXPECT_EQ(zruseni(vedouci).Zrusit(personalni, [] { return false; }),
              KonfUzivatelZruseni::kZamitnuto);
    EXPECT_TRUE(existuje(personalni));
    EXPECT_EQ(prava(vedouci), 0x04);

    // The only personnel clerk: 0x01 is added to both managers (0x04 | 0x01 = 5, 0x44 | 0x01 =
    // 0x45 = 69).
    EXPECT_EQ(zruseni(vedouci).Zrusit(personalni, [] { return true; }),
              KonfUzivatelZruseni::kZruseno);
    EXPECT_FALSE(existuje(personalni));
    EXPECT_EQ(prava(vedouci), 5);
    EXPECT_EQ(prava(vedouci2), 69);

    // One of two accountants: the managers keep their rights.
    EXPECT_EQ(zruseni(vedouci).Zrusit(ucetni, [] { return true; }), KonfUzivatelZruseni::kZruseno);
    EXPECT_EQ(prava(vedouci), 5);
    EXPECT_TRUE(existuje(ucetni2));
}

// The accountant logged in by another run (another connection to the data set, holding its
// session): the head cannot remove him, is told where he works, and asked nothing; his login
// row stays his. Once that run has ended he is removed.
TEST_F(UzivatelZruseniTest, AUserLoggedInElsewhereIsNotRemoved)
{
    const qint32 vedouci = uzivatel(QStringLiteral("VED"), 0x04);
    const qint32 ucetni = uzivatel(QStringLiteral("UCT"), 0x02);
    prihlasit(vedouci, 0x04);
    CDaoZulpasDataVlastnik jinyCelek = VytvorZulpasData();
    auto* jinyBeh = DataCast<CDaoZulpasDataPrihlaseni>(jinyCelek.get());
    jinyBeh->SetSettings(&settings);
    ASSERT_EQ(jinyBeh->OpenWorkspace(false), 1);
    ASSERT_EQ(jinyBeh->OpenDatabase(), 1);
    // Its login, written in a transaction of its own as the login writes it.
    jinyBeh->GetTransScope().AddTransRef();
    ASSERT_EQ(jinyBeh->AcquireSemafor(kFirma, ucetni, CBoCasovyStav::kSemaforLogin, 0,
                                      CDaoZulpasDataPrihlaseni::kSerialNum,
                                      QStringLiteral("0f6e2d1c-beh-ucetniho")),
              1);
    jinyBeh->GetTransScope().CommitTrans();

    const auto ano = [this] { return ++otazky, true; };
    KonfUzivatelZruseni prvni = zruseni(vedouci);
    EXPECT_EQ(prvni.Zrusit(ucetni, ano), KonfUzivatelZruseni::kPrihlasen);
    EXPECT_TRUE(prvni.GetZprava().contains(QSysInfo::machineHostName()))
        << prvni.GetZprava().toStdString();
    EXPECT_TRUE(prvni.GetZprava().startsWith(QStringLiteral("Uživatele nelze zrušit")));
    EXPECT_EQ(otazky, 0);
    EXPECT_TRUE(existuje(ucetni));
    const QString prihlaseni =
        QStringLiteral("uzivatel_id = %1 AND semaf_type = 10 AND semaf_flag = 1").arg(ucetni);
    EXPECT_EQ(Pocet(QStringLiteral("STAV_SEMAFOR"), prihlaseni), 1);

    jinyCelek.reset();
    EXPECT_EQ(zruseni(vedouci).Zrusit(ucetni, ano), KonfUzivatelZruseni::kZruseno);
    EXPECT_EQ(otazky, 1);
    EXPECT_FALSE(existuje(ucetni));
}

} // namespace

#include "common/CAoImportParam.h"

#include "common/VetaPole.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("Software\\Zukomar\\Zulpas pro Windows\\Settings");

CAoVeta recordWithFields(const char* cislo, int pocet)
{
    CAoVeta veta{QString::fromLatin1(cislo)};
    for (int pole = 1; pole < pocet; ++pole)
        veta.append(QString::number(pole));
    return veta;
}

} // namespace

TEST(CAoImportParamTest, EverySwitchIsOnUntilLoaded)
{
    const CAoImportParam param;
    for (int veta : {1, 2, 5, 9, 17, 18, 45})
        for (int pole = 0; pole < 40; ++pole)
            EXPECT_TRUE(param.IsPoleEnabled(veta, pole)) << veta << "/" << pole;
}

TEST(CAoImportParamTest, KeysAreDistinct)
{
    QSet<QString> keys;
    for (int index = 0; index < CAoImportParam::kPocet; ++index)
        keys.insert(CAoImportParam::GetKlic(index));
    EXPECT_EQ(keys.size(), CAoImportParam::kPocet);
    EXPECT_EQ(CAoImportParam::GetKlic(0), u"Param0103");
    EXPECT_EQ(CAoImportParam::GetKlic(CAoImportParam::kPocet - 1), u"Param1807");
    EXPECT_TRUE(CAoImportParam::GetKlic(CAoImportParam::kPocet).isEmpty());
}

TEST(CAoImportParamTest, SwitchesFromTheProfileGuardTheirFields)
{
    TempFolder folder;
    platform::SettingsStore profile(platform::SettingsScope::User, folder.path());
    // Each switch set to 0 and the field it guards; shared switches guard several records.
    struct Case
    {
        const char* klic;
        int veta;
        int pole;
    };
    const Case cases[] = {
        {"Param0109", 1, 9},  {"Param0120", 1, 19},  {"Param0128", 1, 27},
        {"Param0503", 5, 3},  {"Param0503", 45, 3},  {"Param0905", 12, 5},
        {"Param0905", 32, 5}, {"Param1735", 17, 35}, {"Param1807", 18, 7},
    };
    for (const Case& item : cases)
        ASSERT_TRUE(profile.setDword(kSection, QString::fromLatin1(item.klic), 0));
    // A switch written as 1 stays on.
    ASSERT_TRUE(profile.setDword(kSection, QStringLiteral("Param0110"), 1));

    CAoImportParam param;
    param.Load(profile, kSection);
    for (const Case& item : cases)
        EXPECT_FALSE(param.IsPoleEnabled(item.veta, item.pole)) << item.klic << " " << item.veta;
    EXPECT_TRUE(param.IsPoleEnabled(1, 10));
    EXPECT_TRUE(param.IsPoleEnabled(2, 9));  // field 9 of another record
    EXPECT_TRUE(param.IsPoleEnabled(1, 20)); // Param0121, missing: on
    EXPECT_TRUE(param.IsPoleEnabled(1, 28)); // no switch at all
    EXPECT_TRUE(param.IsPoleEnabled(3, 9));  // a record without switches

    // The readers follow the switches for the record's own number.
    const CAoVeta osoba = recordWithFields("@1", 30);
    const CAoVeta jina = recordWithFields("@2", 30);
    EXPECT_FALSE(IsVetaPoleZadano(osoba, 9, &param));
    EXPECT_TRUE(IsVetaPoleZadano(jina, 9, &param));
    EXPECT_TRUE(IsVetaPoleZadano(osoba, 28, &param));
    EXPECT_TRUE(IsVetaPoleZadano(osoba, 9, nullptr));
    QString text = QStringLiteral("stored");
    EXPECT_FALSE(GetVetaPoleText(text, osoba, 9, &param));
    EXPECT_EQ(text, u"stored");

    // Loading again picks up a changed switch.
    ASSERT_TRUE(profile.setDword(kSection, QStringLiteral("Param0109"), 1));
    param.Load(profile, kSection);
    EXPECT_TRUE(IsVetaPoleZadano(osoba, 9, &param));
}

TEST(CAoImportParamTest, EachSwitchAloneTurnsOffTheFieldItsKeyNames)
{
    // Key "ParamVVPP" guards field PP of record VV, record 1's address fields 20 to 28 one
    // number lower; "Param02AV" and "Param02BV" guard no field. Off alone, a switch turns off
    // its field for the record and for no other field of it; the readers of a record agree.
    TempFolder folder;
    platform::SettingsStore profile(platform::SettingsScope::User, folder.path());
    // Every switch on once; then each is turned off for its round and on again after it, so
    // that the profile holds one switch off at a time (each write of the profile is a flush).
    for (int jiny = 0; jiny < CAoImportParam::kPocet; ++jiny)
        ASSERT_TRUE(profile.setDword(kSection, CAoImportParam::GetKlic(jiny), 1));
    for (int index = 0; index < CAoImportParam::kPocet; ++index) {
        const QString klic = CAoImportParam::GetKlic(index);
        SCOPED_TRACE(klic.toStdString());
        if (index > 0) {
            ASSERT_TRUE(profile.setDword(kSection, CAoImportParam::GetKlic(index - 1), 1));
        }
        ASSERT_TRUE(profile.setDword(kSection, klic, 0));
        CAoImportParam param;
        param.Load(profile, kSection);
        bool cislo = false;
        const int veta = klic.mid(5, 2).toInt();
        int pole = klic.mid(7, 2).toInt(&cislo);
        if (veta == 1 && pole >= 20 && pole <= 28)
            --pole;
        const QString zaznam = u'@' + klic.mid(5, 2);
        const CAoVeta radek = recordWithFields(zaznam.toLatin1().constData(), 40);
        for (int p = 0; p < 40; ++p) {
            const bool vypnuto = cislo && p == pole;
            EXPECT_EQ(param.IsPoleEnabled(veta, p), !vypnuto) << p;
            EXPECT_EQ(IsVetaPoleZadano(radek, p, &param), !vypnuto) << p;
            EXPECT_TRUE(!vypnuto || CAoImportParam::IsPoleHlidane(p)) << p;
        }
    }
}

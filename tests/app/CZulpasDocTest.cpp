/*
 * Exercises the document's handling of import records and messages, its text cipher and its image
 * list. Each test gets a new document from the fixture, so pending warnings and registered images
 * never pass from one test to the next. The message tests hand the document a pointer to their own
 * vector of engine codes and then watch it being emptied. The tests of the stored pass phrase work
 * on a settings store in a temporary folder, and some open a second store on that folder to act as
 * the next start of the program.
 */
#include "app/CZulpasDoc.h"

#include "app/CZulpasStringCipher.h"
#include "common/CAoObdobi.h"
#include "forms/CAoImportLog.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CAoKontrolaZpravyZaznam.h"
#include "platform/COleDateTime.h"
#include "platform/COleDateTimeInline.h"
#include "platform/PrintfFormat.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

COleDateTime ZulpasDocTestDatum(int rok, int mesic, int den)
{
    COleDateTime datum;
    datum.SetDate(rok, mesic, den);
    return datum;
}

// The file's access mode bits, as the system keeps them.
unsigned ZulpasDocTestMode(const QString& path)
{
    struct stat info
    {
    };
    // A file that can't be examined gives 0, which equals none of the modes expected below, so a
    // missing file fails the comparison instead of passing it. A symbolic link is followed, so the
    // mode is that of its target.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    // The mask drops the file type and keeps the rights: a regular file with mode 0100600 gives
    // 0600.
    return info.st_mode & 07777;
}

// Stands for a bound that was not given in the date range cases.
COleDateTime ZulpasDocTestNull()
{
    COleDateTime datum;
    datum.SetStatus(COleDateTime::null);
    return datum;
}

// A controller that only collects what it is given.
class CBoKZulpasDocTestWiz : public CAoKontrolaData
{
public:
    CBoKZulpasDocTestWiz() : CAoKontrolaData(nullptr, 0, CAoParamDDX()) {}
    void SetDefaults() override {}
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }
};

class CZulpasDocTest : public ::testing::Test
{
protected:
    // The phrase is fixed here, so these documents need no key file, and texts ciphered by one can
    // be told from those of a document with another phrase.
    CZulpasDoc doc{QByteArray("test phrase")};
};

TEST_F(CZulpasDocTest, ParseRecordIdReadsTheNumberAfterTheAt)
{
    // The @ must be the very first character, and reading stops at the first character that is not
    // a digit, so "@105;x" gives 105. The result 0 means no record number: " @3" gives it because
    // of the leading space, "@" because no digit follows.
    EXPECT_EQ(CZulpasDoc::ParseRecordId(u"@17"), 17);
    EXPECT_EQ(CZulpasDoc::ParseRecordId(u"@105;x"), 105);
    EXPECT_EQ(CZulpasDoc::ParseRecordId(u"17"), 0);
    EXPECT_EQ(CZulpasDoc::ParseRecordId(u""), 0);
    EXPECT_EQ(CZulpasDoc::ParseRecordId(u"@"), 0);
    EXPECT_EQ(CZulpasDoc::ParseRecordId(u" @3"), 0);
}

TEST_F(CZulpasDocTest, ImportDateMustLieInTheRangeOrTheCurrentPeriod)
{
    const CAoObdobi brezen(3, 2009);
    const COleDateTime nic = ZulpasDocTestNull();
    struct Pripad
    {
        COleDateTime datum, od, doDatum;
        bool ok;
    };
    // Without bounds the period March 2009 decides, so 28 February and 1 April both fail. A given
    // bound can widen it: 10 January passes with a start of 1 January, and 1 June with an end of
    // 30 June. An end alone does not open the start, as 1 February is still refused.
    const Pripad pripady[] = {
        {ZulpasDocTestDatum(2009, 3, 15), nic, nic, true},
        {ZulpasDocTestDatum(2009, 2, 28), nic, nic, false},
        {ZulpasDocTestDatum(2009, 4, 1), nic, nic, false},
        {ZulpasDocTestDatum(2009, 1, 10), ZulpasDocTestDatum(2009, 1, 1), nic, true},
        {ZulpasDocTestDatum(2009, 1, 10), ZulpasDocTestDatum(2009, 1, 11), nic, false},
        {ZulpasDocTestDatum(2009, 6, 1), nic, ZulpasDocTestDatum(2009, 6, 30), true},
        {ZulpasDocTestDatum(2009, 7, 1), nic, ZulpasDocTestDatum(2009, 6, 30), false},
        {ZulpasDocTestDatum(2009, 2, 1), nic, ZulpasDocTestDatum(2009, 6, 30), false},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.datum.Format(u"%d.%m.%Y").toStdString());
        EXPECT_EQ(CZulpasDoc::IsImportDatumOk(pripad.datum, brezen, pripad.od, pripad.doDatum),
                  pripad.ok);
    }
}

TEST_F(CZulpasDocTest, ImportLogLinesByResultCode)
{
    CAoImportLog log;
    // An error code comes back to the caller, while a warning is only logged and gives 0, so the
    // caller can tell a failed record from one to go on with.
    EXPECT_EQ(doc.WriteImportLog(15501, u"@1;x"_qs, log), 15501);
    EXPECT_EQ(doc.WriteImportLog(10109, u"@2;y"_qs, log), 0);
    EXPECT_EQ(doc.WriteImportLog(0, u"@3;z"_qs, log), 0);
    // An error or a warning writes two entries, the message and then the record's own text; a
    // success writes one. Line breaks inside a message don't split its entry, so the three calls
    // give 2 + 2 + 1 = 5 entries.
    const QStringList ocekavano = {
        u">>>Error:   \tOperaci nelze provést!\nS databází pracuje více uživatelů."_qs,
        u">>>Error:   \t@1;x"_qs,
        u">>>Warning: \tNení zadáno číslo domovní v rozsahu 1 až 9999!\nPřesto ponechat?"_qs,
        u">>>Warning: \t@2;y"_qs,
        u">>>OK:      \t@3;z"_qs,
    };
    EXPECT_EQ(log.GetRadky(), ocekavano);

    // Pending warnings replace the OK line and are emptied.
    CAoImportLog log2;
    doc.AddPendingWarning(10094);
    doc.WriteImportLog(0, u"@4"_qs, log2);
    EXPECT_EQ(log2.GetRadky().size(), 2);
    EXPECT_TRUE(log2.GetRadky()[1].endsWith(u"@4"_qs));
    EXPECT_FALSE(doc.HasPendingWarnings());

    // 1 to 254: the warnings among that many of the engine's queued messages (an error among
    // them and a message beyond the count are not the record's), then the line; the engine list
    // is emptied, and the record's pending warnings follow with the line as for a success.
    std::vector<qint32> stroj = {10109, 15501, 10094};
    // The document keeps working on this vector through the pointer, so the vector must outlive
    // the calls below.
    doc.SetZpravyStroje(&stroj);
    doc.AddPendingWarning(10094);
    CAoImportLog log3;
    // The count 2 covers 10109 and 15501. The first is logged, the second is passed over as an
    // error, and the queued 10094 lies beyond the count. The 10094 in the expected log therefore
    // comes from the pending warning alone.
    doc.WriteImportLog(2, u"@5"_qs, log3);
    QString text10109;
    QString text10094;
    // The expected texts come from the document's own formatter, so this check concerns which
    // messages are logged and in what order, not their wording.
    doc.FormatLogMessage(text10109, 10109, {});
    doc.FormatLogMessage(text10094, 10094, {});
    const QString varovani10109 = u">>>Warning: \t"_qs + text10109;
    const QString varovani10094 = u">>>Warning: \t"_qs + text10094;
    EXPECT_EQ(log3.GetRadky(), (QStringList{varovani10109, u">>>Warning: \t@5"_qs, varovani10094,
                                            u">>>Warning: \t@5"_qs}));
    EXPECT_TRUE(stroj.empty());
    EXPECT_FALSE(doc.HasPendingWarnings());
    // Nothing of the engine's and nothing pending: the record succeeded.
    CAoImportLog log4;
    // This relies on the call before it having emptied both lists. The document still points to
    // the engine's vector, so a code left there would be logged instead of the OK line.
    doc.WriteImportLog(1, u"@6"_qs, log4);
    EXPECT_EQ(log4.GetRadky(), QStringList{u">>>OK:      \t@6"_qs});
}

TEST_F(CZulpasDocTest, LogMessagesTakeTheDocumentsValuesOrTheArgument)
{
    QString text;
    // The argument is split at its line breaks, and the parts fill the message in order: the date,
    // the 40 hours in total and the 8 that remain.
    doc.FormatLogMessage(text, 10125, u"1.3.2009\n40\n8"_qs);
    EXPECT_EQ(text, u"Překročen úvazek první den! Ke dni 1.3.2009 z celkového úvazku 40 hodin "
                    u"zbývá pouze 8 hodin.\nPřejete si tuto změnu provést? "_qs);
    // A message with no place for a value ignores the argument.
    doc.FormatLogMessage(text, 15003, u"nic"_qs);
    EXPECT_EQ(text, u"Není zadáno jméno!"_qs);
}

// The document's result display: an error stands, a warning is asked, codes 1 to 254 ask the
// engine's distinct questions once, then the pending warnings follow.
TEST_F(CZulpasDocTest, ReportResultAsksEngineQuestionsAndPendingWarnings)
{
    CAoKontrolaZpravyZaznam zpravy;
    EXPECT_EQ(doc.ReportResult(15501, zpravy), 15501);
    EXPECT_EQ(zpravy.GetZpravy().last().druh, CAoKontrolaZpravyZaznam::Druh::Chyba);

    // 10109 is queued twice but asked once. With the code 2 the report still reaches 10094 in
    // third place, unlike the import log, where a count of 2 stops after the second entry.
    std::vector<qint32> stroj = {10109, 10109, 10094};
    doc.SetZpravyStroje(&stroj);
    doc.AddPendingWarning(10125, u"1.3.2009\n40\n8"_qs);
    // Removes the error reported above, so that the codes compared below are those of the second
    // report alone.
    zpravy.Clear();
    // The answers are used up in the order of the questions: yes to 10109, yes to 10094, no to
    // 10125. The refused question's code is what the report returns.
    zpravy.AddOdpovedi({true, true, false});
    EXPECT_EQ(doc.ReportResult(2, zpravy), 10125);
    EXPECT_EQ(zpravy.GetKody(), (QList<int>{10109, 10094, 10125}));
    EXPECT_TRUE(stroj.empty());
    EXPECT_EQ(doc.ReportResult(0, zpravy), 0);
}

TEST_F(CZulpasDocTest, CollectWarningsTakesTheControllersWarnings)
{
    CBoKZulpasDocTestWiz kontroler;
    CBoKZulpasDocTestWiz child;
    kontroler.AddChild(&child);
    kontroler.AddResult(10109);
    child.AddResult(10094);
    // A code this low is no warning. Of the three results only 10109 from the parent and 10094
    // from the child are collected, which makes the size 2.
    child.AddResult(3);
    EXPECT_TRUE(doc.CollectWarnings(kontroler));
    EXPECT_EQ(doc.GetPendingWarnings().size(), 2);
    // The code itself is returned, not a flag. Errors start at 15000, and a lower code gives 0.
    EXPECT_EQ(CZulpasDoc::IsImportError(15000), 15000);
    EXPECT_EQ(CZulpasDoc::IsImportError(14999), 0);
}

TEST_F(CZulpasDocTest, CipherRoundTripsAndRefusesChangedTexts)
{
    const QString hex = doc.EncryptString(u"tajné heslo"_qs);
    EXPECT_NE(hex, doc.EncryptString(u"tajné heslo"_qs)); // a fresh nonce each time
    EXPECT_EQ(doc.DecryptString(hex), u"tajné heslo"_qs);
    EXPECT_TRUE(doc.IsEncryptedEqual(u"tajné heslo"_qs, hex));
    EXPECT_FALSE(doc.IsEncryptedEqual(u"tajné hesl"_qs, hex));
    EXPECT_EQ(doc.DecryptString(doc.EncryptString({})), QString());

    QString zmeneny = hex;
    // Puts another valid hex digit in place of the old one. The text keeps its length and is still
    // readable hex, so the refusal must come from the check of the content and not from reading
    // the digits.
    zmeneny[30] = zmeneny[30] == u'0' ? u'1' : u'0';
    // A refusal is an optional without a value, which differs from a text that deciphers to an
    // empty string.
    EXPECT_FALSE(doc.DecryptString(zmeneny).has_value());
    EXPECT_FALSE(doc.DecryptString(u"xyz"_qs).has_value());
    // These digits are valid hex, but two bytes are too few for a ciphered text.
    EXPECT_FALSE(doc.DecryptString(u"ABCD"_qs).has_value());
    CZulpasDoc jiny(QByteArray("another phrase"));
    EXPECT_FALSE(jiny.DecryptString(hex).has_value());
}

TEST_F(CZulpasDocTest, CipherPassPhraseIsKeptAcrossRuns)
{
    TempFolder slozka;
    ASSERT_TRUE(slozka.isValid());
    platform::SettingsStore settings(platform::SettingsScope::Machine, slozka.path());
    const QString klic = u"Software\\Zukomar\\Zulpas"_qs;
    // The folder holds no phrase yet, so this first load creates one and stores it.
    const QByteArray prvni = CZulpasStringCipher::LoadPassPhrase(settings, klic);
    EXPECT_EQ(prvni.size(), 64);
    platform::SettingsStore znovu(platform::SettingsScope::Machine, slozka.path());
    // A different phrase here would make every text ciphered in an earlier run unreadable.
    EXPECT_EQ(CZulpasStringCipher::LoadPassPhrase(znovu, klic), prvni);
    const QString hex = CZulpasStringCipher(prvni).EncryptString(u"x"_qs);
    EXPECT_EQ(
        CZulpasStringCipher(CZulpasStringCipher::LoadPassPhrase(znovu, klic)).DecryptString(hex),
        u"x"_qs);
}

TEST_F(CZulpasDocTest, CipherPassPhraseLivesInAFileOnlyItsOwnerReads)
{
    TempFolder slozka;
    ASSERT_TRUE(slozka.isValid());
    platform::SettingsStore settings(platform::SettingsScope::Machine, slozka.path());
    const QString klic = u"Software\\Zukomar\\Zulpas"_qs;
    // Loading creates the key file, so it has to come before the checks of the file's place, mode
    // and content.
    const QByteArray fraze = CZulpasStringCipher::LoadPassPhrase(settings, klic);
    const QString soubor = CZulpasStringCipher::PassPhrasePath(settings);
    EXPECT_EQ(QFileInfo(soubor).dir(), QFileInfo(settings.filePath()).dir());
    EXPECT_EQ(ZulpasDocTestMode(soubor), 0600);
    QFile cteni(soubor);
    ASSERT_TRUE(cteni.open(QIODevice::ReadOnly));
    EXPECT_EQ(cteni.readAll(), fraze);
    // The settings file, which holds the ciphered passwords, never holds the key.
    settings.setText(klic, u"Database Psw"_qs, CZulpasStringCipher(fraze).EncryptString(u"x"_qs));
    // Writes the settings to disk, because the next lines read the file directly and not through
    // the store.
    settings.flush();
    QFile ini(settings.filePath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains(fraze));
    EXPECT_FALSE(settings.value(klic, QString::fromUtf16(CZulpasStringCipher::kPassPhraseValue))
                     .has_value());
}

TEST_F(CZulpasDocTest, CipherPassPhraseOfTheSettingsMovesToItsFile)
{
    TempFolder slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString klic = u"Software\\Zukomar\\Zulpas"_qs;
    const QString nazev = QString::fromUtf16(CZulpasStringCipher::kPassPhraseValue);
    const QByteArray stara = "0123456789abcdef0123456789abcdef";
    QString heslo;
    {
        // Settings as an older run left them: the phrase beside the password it ciphered.
        platform::SettingsStore settings(platform::SettingsScope::Machine, slozka.path());
        settings.setText(klic, nazev, QString::fromLatin1(stara));
        heslo = CZulpasStringCipher(stara).EncryptString(u"tajne"_qs);
        settings.setText(klic, u"Database Psw"_qs, heslo);
        // The store below reads the folder anew, so the old values must be on disk before this one
        // goes away.
        settings.flush();
    }
    platform::SettingsStore settings(platform::SettingsScope::Machine, slozka.path());
    const QByteArray fraze = CZulpasStringCipher::LoadPassPhrase(settings, klic);
    // The stored phrase has to be taken over as it is. A newly made one would leave the password
    // beside it undecipherable.
    EXPECT_EQ(fraze, stara);
    EXPECT_EQ(CZulpasStringCipher(fraze).DecryptString(settings.readText(klic, u"Database Psw"_qs)),
              u"tajne"_qs);
    // A fresh store shows that the removal of the phrase reached the disk and not just the memory
    // of the first store.
    platform::SettingsStore znovu(platform::SettingsScope::Machine, slozka.path());
    EXPECT_FALSE(znovu.value(klic, nazev).has_value());
    EXPECT_EQ(ZulpasDocTestMode(CZulpasStringCipher::PassPhrasePath(znovu)), 0600);
    // The settings no longer hold the phrase, so this load can only get it from the key file.
    EXPECT_EQ(CZulpasStringCipher::LoadPassPhrase(znovu, klic), stara);
}

TEST_F(CZulpasDocTest, CipherKeyFileThatCannotBeTrustedIsRefusedAndKept)
{
    const QString klic = u"Software\\Zukomar\\Zulpas"_qs;
    const QByteArray fraze = "0123456789abcdef0123456789abcdef";
    const struct
    {
        const char* popis;
        QByteArray obsah;
        unsigned mode;
        bool odkaz;        // the key file is a link to a file of the user with the phrase
        bool ciziVlastnik; // the key file belongs to another user
        // Number of the text that gives the reason; it is inserted into the general message 16961.
        int duvod;
    } pripady[] = {
        {"others may read", fraze, 0644, false, false, 16963},
        {"group may write", fraze, 0620, false, false, 16963},
        {"symbolic link", fraze, 0600, true, false, 16964},
        {"empty", "  \n", 0600, false, false, 16965},
        {"binary", QByteArray("\x01\x02\x03key", 6), 0600, false, false, 16966},
        {"too long", QByteArray(5000, 'a'), 0600, false, false, 16966},
        {"another user's", fraze, 0600, false, true, 16962},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        if (pripad.ciziVlastnik && ::geteuid() != 0)
            continue; // only the superuser can give a file away
        TempFolder slozka;
        ASSERT_TRUE(slozka.isValid());
        platform::SettingsStore settings(platform::SettingsScope::Machine, slozka.path());
        const QString soubor = CZulpasStringCipher::PassPhrasePath(settings);
        // In the link case the content goes to another file and the key file's path becomes a link
        // to it. Otherwise both names mean the same file.
        const QString cil = pripad.odkaz ? slozka.filePath(u"jinde.key"_qs) : soubor;
        {
            QFile zapis(cil);
            ASSERT_TRUE(zapis.open(QIODevice::WriteOnly));
            zapis.write(pripad.obsah);
        }
        // Set explicitly, since the mode a new file gets depends on the umask of the process.
        ASSERT_EQ(::chmod(QFile::encodeName(cil).constData(), pripad.mode), 0);
        if (pripad.odkaz) {
            ASSERT_TRUE(QFile::link(cil, soubor));
        }
        if (pripad.ciziVlastnik) {
            // The superuser runs this case, so an owner other than 0 makes the file someone
            // else's.
            ASSERT_EQ(::chown(QFile::encodeName(cil).constData(), 65534, 65534), 0);
        }
        QString chyba;
        // A refusal gives an empty phrase and puts the reason into the last argument; no new
        // phrase is made in its place.
        EXPECT_TRUE(CZulpasStringCipher::LoadPassPhrase(settings, klic, &chyba).isEmpty());
        EXPECT_EQ(chyba,
                  platform::formatPrintf(platform::tr(16961), {QDir::toNativeSeparators(soubor),
                                                               platform::tr(pripad.duvod)}));
        // The file stays as it was: not replaced, its rights not changed behind its owner.
        QFile cteni(cil);
        ASSERT_TRUE(cteni.open(QIODevice::ReadOnly));
        EXPECT_EQ(cteni.readAll(), pripad.obsah);
        // The mode is read from the target, and the next line checks separately that a link is
        // still a link.
        EXPECT_EQ(ZulpasDocTestMode(cil), pripad.mode);
        EXPECT_EQ(QFileInfo(soubor).isSymLink(), pripad.odkaz);
        // Without its key the cipher neither ciphers nor deciphers.
        const CZulpasStringCipher bezKlice({});
        EXPECT_TRUE(bezKlice.EncryptString(u"tajne"_qs).isEmpty());
        EXPECT_FALSE(
            bezKlice.DecryptString(CZulpasStringCipher(fraze).EncryptString(u"x"_qs)).has_value());
    }
}

TEST_F(CZulpasDocTest, ImageIndexesFollowTheRegistration)
{
    EXPECT_EQ(doc.GetImageIndex(358), 0);
    EXPECT_EQ(doc.GetImageIndex(360), 1);
    EXPECT_EQ(doc.GetImageIndex(363), 2);
    EXPECT_EQ(doc.GetImageIndex(375), 14);
    EXPECT_EQ(doc.GetImageIndex(398), 15);
    EXPECT_EQ(doc.GetImageIndex(411), 28);
    // The record layout's sections: body 432, closing 433, header 434.
    EXPECT_EQ(doc.GetImageIndex(432), 29);
    EXPECT_EQ(doc.GetImageIndex(434), 31);
    // An unknown picture gives 0, the same index as picture 358, so 0 alone doesn't prove that a
    // picture is registered. This check must come before 999 is registered below.
    EXPECT_EQ(doc.GetImageIndex(999), 0);
    // A new picture goes to the end, after index 31 of picture 434. Registering a known one again
    // returns its old index and adds nothing.
    EXPECT_EQ(doc.RegisterImage(999), 32);
    EXPECT_EQ(doc.RegisterImage(363), 2);
}

} // namespace

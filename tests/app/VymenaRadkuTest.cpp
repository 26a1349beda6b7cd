// An exchange file of many lines, split on several threads before its records are checked:
// the log takes every refused record and every applied one in the file's order.

#include "TriPracovniciFixture.h"
#include "forms/CAoImportLog.h"

#include <QFile>

class VymenaRadkuTest : public TriPracovniciTest
{
};

// 12 001 lines (at least two chunks of 4 096 on a machine of two cores or more): records of an
// id the import does not know, with an escaped separator, empty fields and CR LF ends, each
// carrying its line number; empty lines between them, which make no record; and every 2 000th
// line Adam's record 6 with nothing to change, which is applied and logged as taken where it
// stands among the refusals. A chunk
// joined at the wrong place or a line lost at a chunk's edge moves or drops a line of the log.
TEST_F(VymenaRadkuTest, ManyLinesSplitOnThreadsAreLoggedInTheFilesOrder)
{
    constexpr int kRadku = 12001;
    QStringList radky;
    // The log's lines as they must come, in the file's order (the refusal's text null here).
    QStringList ocekavane;
    for (int i = 0; i < kRadku; ++i) {
        if (i % 1000 == 500) {
            radky.append(QString());
        } else if (i % 2000 == 7) {
            radky.append(QStringLiteral("@6||101|||"));
            ocekavane.append(QString::fromUtf16(CAoImportLog::kOk) + radky.back());
        } else {
            radky.append(QStringLiteral("@99||101|%1|a\\|b||c ").arg(i));
            ocekavane.append(QString());
            ocekavane.append(QString::fromUtf16(CAoImportLog::kChyba) + radky.back());
        }
    }
    const QString cesta = m_folder.file("radky.txt");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(cesta, radky));
    ASSERT_TRUE(importovatBezPrepoctu(cesta, false));

    QFile log(m_folder.file("radky.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QStringList zapsane = QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(zapsane.takeLast(), QString());
    ASSERT_EQ(zapsane.size(), ocekavane.size());
    // The refusal's text (an unknown record) is the same for each; it is not a record line.
    const QString odmitnuti = zapsane.front();
    EXPECT_FALSE(odmitnuti.contains(QStringLiteral("@99")));
    int chyb = 0;
    for (qsizetype i = 0; i < zapsane.size() && chyb < 5; ++i) {
        const QString& cekany = ocekavane[i].isNull() ? odmitnuti : ocekavane[i];
        if (zapsane[i] != cekany) {
            ++chyb;
            ADD_FAILURE() << "log line " << i << ": " << zapsane[i].toStdString() << " instead of "
                          << cekany.toStdString();
        }
    }
}

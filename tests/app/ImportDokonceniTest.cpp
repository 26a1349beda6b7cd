// What the imports of employees do once the records are in: problems are said in the window of
// the log file, which offers to open it.

#include "TriPracovniciFixture.h"

#include <QDir>
#include <utility>

namespace {

class ImportDokonceniTest : public TriPracovniciTest
{
};

} // namespace

// An import with a refused record names its log in the window of the file, not in
// a plain message.
TEST_F(ImportDokonceniTest, ProblemsAreSaidInTheWindowOfTheLogFile)
{
    QList<std::pair<int, QString>> okna;
    m_instance->SetFileMessageHook([&okna](int id, const QString& cesta) {
        okna.append({id, cesta});
    });
    const QString cesta = m_folder.file("chyba.txt");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(cesta, {QStringLiteral("@29||101|x|")}));
    m_zpravy.clear();
    ASSERT_TRUE(importovatBezPrepoctu(cesta, false));
    EXPECT_EQ(okna, (QList<std::pair<int, QString>>{{15476, m_folder.file("chyba.log")}}));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
}

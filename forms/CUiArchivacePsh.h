#pragma once

#include "forms/ArchivaceSady.h"

#include <QString>
#include <QWizard>

class CBoFormKontext;
class CUiArchivVyplat1Ppg;

// The sheet of the archive command: the clerk confirms the archive of the current data into
// the folder it names with "Archivovat", which archives through `archivace`; the command reads
// the page's result after Finish.
class CUiArchivacePsh : public QWizard
{
public:
    static constexpr int kIdSlozka = 2004;

    CUiArchivacePsh(const QString& slozka, ArchivaceSady archivace, const CBoFormKontext& kontext,
                    QWidget* parent = nullptr);

    CUiArchivVyplat1Ppg* GetArchivPage() const { return m_stranka; }

private:
    CUiArchivVyplat1Ppg* m_stranka;
};

#pragma once

#include "export/text/CBoExportPM.h"
#include "db/recordsets/CAoPlatbaRadek.h"

#include <QString>
#include <QStringList>
#include <vector>

// One block of an FS2 file: at most 798 payment orders in reading order.
class CBoCNBFS2Soubor
{
public:
    static constexpr std::size_t kNejvicePolozek = 798;

    virtual ~CBoCNBFS2Soubor() = default;
    virtual void AddPlatba(const CAoPlatbaRadek& platba) { m_platby.push_back(platba); }
    const std::vector<CAoPlatbaRadek>& Platby() const { return m_platby; }

private:
    std::vector<CAoPlatbaRadek> m_platby;
};

// The orders of an FS2 medium cut into blocks.
class CBoCNBFS2DatSoubor
{
public:
    virtual ~CBoCNBFS2DatSoubor() = default;
    // Opens a new block when there is none or the last one is full.
    virtual void AddPlatba(const CAoPlatbaRadek& platba);
    const std::vector<CBoCNBFS2Soubor>& Soubory() const { return m_soubory; }

private:
    std::vector<CBoCNBFS2Soubor> m_soubory;
};

// A bank payment medium in the fixed, tilde-separated FS2 layout: a header record, a block
// of up to 798 orders under each block number, and a closing record; beside it the same
// records as transcript lines. The block numbers come from the medium's file counter, which
// the medium keeps as it is.
class CBoExportPMCNBFS2 : public CBoExportPM
{
public:
    CBoExportPMCNBFS2(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                      const QString& exportAdresar);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;
    quint16 GetFormatMedia() const override { return 0; }

    // Builds the records for the transcript; 1.
    int PrepareMedium(bool bezKontroly);
    int GetOpisLines(QStringList& radky) const;
    const QStringList& GetDataLines() const { return m_dataRadky; }

    // The characters of the text that are in the set, in their order.
    static QString KeepChars(const QString& text, const QString& znaky);

private:
    void BuildMedium();
    int BuildSoubor(const CBoCNBFS2Soubor& soubor, int cislo);
    void AddDataLine(const QString& radek);
    void AddOpisLine(const QString& radek);

    QStringList m_dataRadky;
    QStringList m_opisRadky;
    CBoCNBFS2DatSoubor m_polozky;
};

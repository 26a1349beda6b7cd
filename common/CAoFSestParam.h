#pragma once

#include <QString>

// One report text of the firm (column `sest_textoou` of table FIRMA), held by the period
// state and filled when the firm's configuration is loaded.
class CAoFSestParam
{
public:
    CAoFSestParam() = default;
    virtual ~CAoFSestParam() = default;
    CAoFSestParam(const CAoFSestParam&) = default;
    CAoFSestParam& operator=(const CAoFSestParam&) = default;

    const QString& GetTextOOU() const { return m_sTextOOU; }
    void SetTextOOU(const QString& text) { m_sTextOOU = text; }

private:
    QString m_sTextOOU;
};

/*
 * Saves the differences between edited and stored columns: SaveZmeny reports them to an adapter,
 * which adds the report code and forwards each to the data object.
 */
#include "db/SloupceZmeny.h"

#include "db/CDaoZulpasData.h"

namespace {

class SloupceZapis
{
public:
    SloupceZapis(CDaoZulpasData& data, quint16 kodLst) : m_data(data), m_kodLst(kodLst) {}

    void Update(const CAoUSestSloupec& upraveny, const CAoUSestSloupec& ulozeny)
    {
        // Stored goes before edited, the reverse of this method's parameters; a swap would still
        // compile.
        m_data.UpdateSestavaSloupec(m_kodLst, ulozeny, upraveny);
    }
    void Insert(const CAoUSestSloupec& upraveny)
    {
        m_data.InsertSestavaSloupec(m_kodLst, upraveny);
    }
    void Delete(const CAoUSestSloupec& ulozeny) { m_data.DeleteSestavaSloupec(m_kodLst, ulozeny); }

private:
    CDaoZulpasData& m_data;
    quint16 m_kodLst;
};

} // namespace

void SaveSloupceZmeny(CDaoZulpasData& data, const CBoVector<CAoUSestSloupec>& upravene,
                      const CBoVector<CAoUSestSloupec>& ulozene, quint16 kodLst)
{
    upravene.SaveZmeny(ulozene, SloupceZapis(data, kodLst));
}

// The load and proof models as the base library's export format reaches them.
#include "dozuriro/model/dz_export.h"

#include "dozuriro/model/dz_model.h"
#include "juvlib/juv_export.h"

namespace {

// The table holds this function and not the pointer itself, so each call sees the tree that is
// current then. A value copied at start-up would miss every later change of tree.
Einwirkungsbaum* Aktueller_Baum(void) { return AktuellerEinwirkungsbaum; }

}  // namespace

void Register_JUVExport_Modell(void)
{
    // The entries are matched to the fields of JUVExportModell by position alone. Their order must
    // follow the declaration there: exchanging two neighbours with the same signature, such as
    // Find_ObjList_ById and Find_ObjList_ByNr, would compile and quietly call the wrong function.
    JUVExportModell = {
        Aktueller_Baum,
        Write_Einwirkungsbaum_WithOps,
        Read_Einwirkungsbaum_WithOps,
        Free_Einwirkungsbaum,
        Write_Nachweisliste_WithOps,
        Read_Nachweisliste_WithOps,
        Free_Nachweisliste,
        Visit_Einwirkungen,
        Visit_Lastfaelle,
        Visit_Nachweise,
        Get_Lastfall_Einwirkung,
        Count_Extremierungen,
        Get_Extremierung,
        Count_Sub_Extremierungen,
        Get_Sub_Extremierung,
        Get_Extremierung_Parent,
        Count_Lastkollektive,
        Get_Lastkollektiv,
        Get_Lastkollektiv_Gruppe,
        Count_LastkollektivGruppen,
        Get_LastkollektivGruppe,
        Count_Gruppe_Lastkollektive,
        Get_Gruppe_Lastkollektiv,
        Get_Default_Gruppe_TypeOps,
        Write_LastkollektivGruppe_Export,
        Append_To_ObjList,
        Remove_From_ObjList,
        Count_ObjList,
        Find_ObjList_Index,
        Get_ObjList_Item,
        Find_ObjList_ById,
        Find_ObjList_ByNr,
        Find_ObjList_ByName,
        Sort_ObjList_ById,
        Insert_Into_ObjList,
        Swap_ObjList_Items,
    };
}

// The engine parameter record: built from the product settings, the
// application's settings and the command line, and the launcher's copies
// released after the engine has returned.
#include <cstring>

#include "framework/Afx.h"
#include "launcher/CCommandLineTokens.h"
#include "launcher/CPathnameListFile.h"
#include "launcher/CTovrinApp.h"
#include "launcher/DotNet4.h"
#include "launcher/ProductSettings.h"
#include "launcher/SharedValues.h"
#include "resources/ResourceIds.h"

namespace {

// These texts have static storage, so their addresses can go into the record or an entry without a
// copy and without being freed.
constexpr wchar_t kReportContentType[] = L"application/x-www-form-urlencoded";
constexpr wchar_t kDiscRoot[] = L"\\";
constexpr wchar_t kFolderPattern[] = L"\\*.*";

HICON LoadProductIcon(int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDI_PRODUCT_ICON),
                                       IMAGE_ICON, GetSystemMetrics(widthMetric),
                                       GetSystemMetrics(heightMetric), LR_SHARED));
}

}  // namespace

wchar_t* CTovrinApp::CopyForEngine(const CString& path) {
  const int length = path.GetLength();
  // Each copy has its own heap block. When the vector grows, only the owning pointers move, so
  // addresses already handed out stay valid.
  m_pathCopies.emplace_back(new wchar_t[length + 1]);
  wchar_t* copy = m_pathCopies.back().get();
  // The extra character is the terminating zero; an empty path gives a buffer that holds just
  // that.
  wmemcpy(copy, path.GetString(), length + 1);
  return copy;
}

void CTovrinApp::BuildEngineParams() {
  EngineParams& params = m_engineParams;
  params = EngineParams();
  params.recordCode = kEngineRecordCode;
  params.mode = engine_mode::kDataCd;

  const CString startMode = m_settings.startModeName;
  if (startMode.CompareNoCase(L"ZAPIT_AUDIOCD") == 0) {
    params.mode = engine_mode::kAudioCd;
  } else if (startMode.CompareNoCase(L"ZAPIT_RESTOREBACKUP") == 0) {
    params.startStyle = start_style::kNormal;
    params.mode = engine_mode::kRestore;
  }

  params.productKeyRoot = HKEY_CURRENT_USER;
  params.largeIcon = LoadProductIcon(SM_CXICON, SM_CYICON);
  params.smallIcon = LoadProductIcon(SM_CXSMICON, SM_CYSMICON);
  m_fullProductKey = CString("SOFTWARE\\") + m_registryKey;
  params.productKey = m_fullProductKey;

  m_reportTitle = "Problem Report %APPNAME%";
  m_reportTitle.Replace(L"%APPNAME%", m_productDisplayName);

  params.internalProductId = m_internalProductId;
  params.productDisplayName = m_productDisplayName;
  params.version = m_version;
  params.displayVersion = m_displayVersion;
  params.reportURL = m_reportURL;
  params.reportContentType = kReportContentType;
  params.productCode = m_productCode.IsEmpty() ? nullptr : m_productCode.GetString();
  params.reportTitle = m_reportTitle;
  for (int i = 0; i < 6; ++i) params.buildStrings[i] = m_buildStrings[i];
  params.engineVersion = kEngineVersion;
  params.productRegistryPath = m_settings.productRegistryPath;
  params.internalProductId2 = m_internalProductId2;
  params.registryKey = m_registryKey;
  m_engineProductName = kEngineProductName;
  params.engineProductName = m_engineProductName;
  for (int i = 0; i < 3; ++i) params.buildFields[i] = m_settings.buildFields[i];
  params.buildFlags = m_settings.buildFlags;
  params.buildValue = m_settings.buildValue;

  // Mend: the line is split once and every token taken from that split;
  // GetCommandLineToken for each token of the "-autoplay" walk would walk
  // the line from its start every time.
  const CCommandLineTokens tokens(GetCmdLine());
  if (tokens.GetAt(0) == kCompactSwitch && !IsDotNet4Installed()) {
    params.startStyle = start_style::kCompactMissing;
  }

  const CString first = tokens.GetFirstArgument();
  const CString second = tokens.GetSecondArgument();
  if (second.IsEmpty()) return;

  if (first.CompareNoCase(L"-autoplay") == 0) {
    const int count = tokens.GetCount();
    for (int i = 1; i < count;) {
      const CString token = tokens.GetAt(i);
      if (token.CompareNoCase(L"-selectdrive") == 0) {
        if (i + 1 >= count) break;
        m_selectedDrive = tokens.GetAt(i + 1);
        params.drive = m_selectedDrive;
        i += 2;
        continue;
      }
      if (token.CompareNoCase(L"-copy") == 0) {
        params.mode = engine_mode::kCopy;
        params.startStyle = start_style::kNormal;
      } else if (token.CompareNoCase(L"-rip") == 0) {
        params.mode = engine_mode::kRip;
        params.startStyle = start_style::kNormal;
      }
      ++i;
    }
  } else if (first.CompareNoCase(L"-open") == 0) {
    m_openBlock.reserved = 0;
    m_openBlock.projectPath = CopyForEngine(second);
    params.mode = engine_mode::kOpenProject;
    params.startStyle = start_style::kNormal;
    params.sideBlock = &m_openBlock;
  } else if (first.CompareNoCase(L"-authoring") == 0) {
    if (params.buildFields[2] & m_settings.authoringFlag) {
      params.mode = engine_mode::kAuthoring;
      params.startStyle = start_style::kNormal;
    }
  } else {
    const bool emptyProject = second.CompareNoCase(L"-emptyproject") == 0;
    CPathnameListFile list;
    if (!emptyProject && !list.Load(second)) return;
    const bool audio = first.CompareNoCase(L"-audiocd") == 0;
    const bool data = first.CompareNoCase(L"-datacd") == 0;
    if (audio) {
      params.mode = engine_mode::kAudioCd;
      m_audioItems.reset(new wchar_t*[list.GetCount()]);
      m_audioBlock = EngineAudioBlock();
      m_audioBlock.items = m_audioItems.get();
      params.startStyle = start_style::kNormal;
      params.sideBlock = &m_audioBlock;
      for (int i = 0; i < list.GetCount(); ++i) {
        m_audioBlock.items[m_audioBlock.itemCount++] = CopyForEngine(list.GetAt(i));
      }
    } else if (data) {
      params.mode = engine_mode::kDataCd;
      if (emptyProject) {
        params.startStyle = start_style::kNormal;
      } else {
        params.startStyle = start_style::kDataList;
        BuildDataBlock(list);
      }
    }
    // Mend: "-emptyproject" names no file; the plain steps would delete a
    // file of that name in the working folder that nobody handed over.
    if ((audio || data) && !emptyProject) DeleteFileW(second);
  }
}

void CTovrinApp::BuildDataBlock(const CPathnameListFile& list) {
  // Room for every listed path, zeroed by the trailing parentheses. Paths that are skipped leave
  // unused entries at the end: with three paths and the second one missing, entries 0 and 1 are
  // filled and entryCount is 2.
  m_dataEntries.reset(new EngineDataEntry[list.GetCount()]());
  m_dataBlock = EngineDataBlock();
  m_dataBlock.entries = m_dataEntries.get();
  m_engineParams.sideBlock = &m_dataBlock;
  for (int i = 0; i < list.GetCount(); ++i) {
    CString path = list.GetAt(i);
    const DWORD attributes = GetFileAttributesW(path);
    // Must come before the entry is taken, so that a path that cannot be queried leaves no gap.
    if (attributes == INVALID_FILE_ATTRIBUTES) continue;
    EngineDataEntry& entry = m_dataBlock.entries[m_dataBlock.entryCount++];
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      entry.kind = data_entry_kind::kFolder;
      // A folder is passed as a pattern, "C:\Music" as "C:\Music\*.*". It is appended after the
      // attribute query, which needs the plain path.
      path += kFolderPattern;
    } else {
      entry.kind = data_entry_kind::kFile;
    }
    entry.sourcePath = CopyForEngine(path);
    entry.targetFolder = kDiscRoot;
  }
}

void CTovrinApp::FreeEngineParamLists() {
  // Mend: the engine may have changed the mode or the side block address;
  // freed by what it left, as the plain steps free, the launcher's copies
  // would leak, or memory it never allocated would be freed. What to free
  // comes from the launcher's own record of what it allocated.
  m_openBlock.projectPath = nullptr;
  // The addresses in the blocks are cleared before their memory is released, so the blocks do not
  // point at freed arrays. A second call finds nothing left and does no harm.
  m_audioBlock.items = nullptr;
  m_dataBlock.entries = nullptr;
  m_audioItems.reset();
  m_dataEntries.reset();
  m_pathCopies.clear();
}

#pragma once

#include "engine/system/asset_source.h"

// Assets as the regular files of one folder (tests, the host build of the Android
// configuration). Names that climb out of the folder are refused.
class FolderAssetSource : public AssetSource {
public:
    explicit FolderAssetSource(std::string folder);

    bool exists(const std::string& name) const override;
    bool read(const std::string& name, std::vector<uint8_t>& out) const override;

private:
    std::string pathOf(const std::string& name) const;

    std::string m_folder;
};

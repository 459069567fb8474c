#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

/// Which resource packages there are, which maps each holds, and which the client has.
class CPackageList {
public:
    /// Reads "ResPackage\ResPackage.cfg" and "PkgToMap.txt". False when the second is missing.
    bool Load();

    bool IsPresent(int32_t nPackage) const;
    /// A map that no package names is part of every client.
    bool IsMapReady(int32_t nMapId) const;
    /// Takes the package off the queue. False when it was present already.
    bool MarkPresent(int32_t nPackage);

    std::span<const int32_t> MapsOf(int32_t nPackage) const;
    /// The download queue.
    const std::vector<int32_t>& GetMissing() const { return m_lstMissing; }
    const std::vector<int32_t>& GetReadyMaps() const { return m_lstReadyMaps; }
    /// In the order of the file.
    const std::vector<int32_t>& GetAll() const { return m_anPkgIds; }

    /// How much of all packages the client has, with so many more, or such a part of one.
    double PercentageWith(double dMorePackages) const;
    /// The overall percentage at which the map will be ready.
    double PercentageForMap(int32_t nMapId) const;

private:
    void ReadPresentLine(std::string_view line);
    void ReadPackageLine(std::string_view line);

    std::vector<int32_t> m_lstMissing;
    std::vector<int32_t> m_lstPresent;
    std::vector<int32_t> m_lstReadyMaps; ///< in the order they became ready
    std::vector<int32_t> m_anPkgIds;
    std::map<int32_t, int32_t> m_mapPkgOrder;
    std::map<int32_t, int32_t> m_mapMapToPkg;
    std::map<int32_t, std::vector<int32_t>> m_mapPkgMaps;
};

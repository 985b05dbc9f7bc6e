#pragma once

#include "Vorlane/Logical/Resource/BaseResource.h"

namespace Vorlane {

/// Decoders on which any output may take any decode channel.
class CResAlvon : public CBaseResource {
public:
    using CBaseResource::CBaseResource;

    DecodeChanAssignment GetDecodeChansForOutput(std::uint32_t output, std::uint32_t wanted) override;
};

class CResDunis : public CResAlvon {
public:
    using CResAlvon::CResAlvon;
};

/// Decoders whose outputs are wired to groups of four decode channels. Only the first VGA output reaches them all.
class CResBirel : public CBaseResource {
public:
    using CBaseResource::CBaseResource;

    DecodeChanAssignment GetDecodeChansForOutput(std::uint32_t output, std::uint32_t wanted) override;

private:
    Tarvex::Range GetReachablePositions(OutputPlace place) const;
};

/// Devices that find the decode channel of a window themselves, so that there is nothing to assign or to clear.
class CResCedro : public CBaseResource {
public:
    using CBaseResource::CBaseResource;

    DecodeChanAssignment AssignDecodeChans(const Numbers&, std::uint32_t, std::uint32_t) override { return {}; }
    bool SyncDisplayCfg() override { return false; }
    WindowClearing ApplyDecodeBindings(const std::vector<OutputWnd>&) override { return {.done = true}; }
    bool ClearDisplayWnds(std::uint32_t) override { return true; }
};

class CResMatrix : public CResCedro {
public:
    using CResCedro::CResCedro;
};

class CResScreenController : public CResCedro {
public:
    using CResCedro::CResCedro;
};

}  // namespace Vorlane

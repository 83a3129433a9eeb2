#pragma once
// The resume record of one play, kept in the user record.

#include <memory>
#include <string>

#include "framework/Json.hpp"

namespace catalogue {

class AppStage;

class AppResumeData : public framework::JsonRecord {
public:
    // "" until the play is cleared, then the local time of the clear, "yyyyMMddHHmmss".
    std::string clearedYmd;
    // The stageId of the stage played.
    std::string clStageKey;
    bool retired = false;
    std::string userId;

    virtual bool cleared() const { return !clearedYmd.empty(); }
    virtual float time() const { return 0; }
    // Cleared or given up.
    bool ended() const { return cleared() || retired; }
    // Sets clearedYmd to the device's local time now.
    void clearedYmdStamp();
    // The stage played, found in the catalogue; null when it is not there.
    std::shared_ptr<AppStage> appStage() const;

    void fields(framework::JsonIO& io) override;
    // The record of a saved class name (null for an unknown one).
    static std::shared_ptr<AppResumeData> jsonCreate(const std::string& typeName);
    // A new record of the same class and fields.
    virtual std::shared_ptr<AppResumeData> clone() const = 0;
};

// The makers of the records whose classes live above the catalogue, by saved
// class name; jsonCreate asks here for a name it does not know itself.
class AppResumeDataTypes {
public:
    using Maker = std::shared_ptr<AppResumeData> (*)();
    // A name given again takes the newer maker.
    static void add(const std::string& typeName, Maker maker);
    // Null for a name no one added.
    static Maker find(const std::string& typeName);
};

}  // namespace catalogue

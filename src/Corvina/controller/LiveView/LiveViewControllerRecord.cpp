#include "Corvina/controller/LiveView/LiveViewController.h"

bool CLiveViewController::IsRecording() const
{
    return m_pPreview->IsRecord();
}

bool CLiveViewController::Snapshot()
{
    return false;
}

bool CLiveViewController::SnapshotCamera(zelvokorr::ICamera* /*camera*/)
{
    return false;
}

bool CLiveViewController::PrintSnapshot()
{
    return false;
}

bool CLiveViewController::EmailSnapshot()
{
    return false;
}

bool CLiveViewController::CustomSnapshot()
{
    return false;
}

bool CLiveViewController::StartRecord()
{
    return false;
}

void CLiveViewController::StopRecord() {}

void CLiveViewController::SetRecordFinishFileState(const Corvina::CLiveViewEvent& /*event*/) {}

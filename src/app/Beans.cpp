#include "Beans.h"

#include "AddressCSVModel.h"
#include "ANEDbController.h"
#include "AppConfigModel.h"
#include "ApplicationController.h"
#include "AppUpgradeModel.h"
#include "BranchLocatorModel.h"
#include "BrochureDownloadManager.h"
#include "BrochureModel.h"
#include "BrochureProductLookup.h"
#include "BrochureSearchRows.h"
#include "BrochureSyncModel.h"
#include "CameraManager.h"
#include "CodeLookupConfigModel.h"
#include "Context.h"
#include "CounterModel.h"
#include "CustomerDetailsModel.h"
#include "CustomerModel.h"
#include "CustPendingOrderModel.h"
#include "CustQuickAddModel.h"
#include "DealsModel.h"
#include "DemoPosition.h"
#include "DeviceInfoModel.h"
#include "DownloadManager.h"
#include "EncryptedLocalDataModel.h"
#include "ErrorModel.h"
#include "FieldAppointmentModel.h"
#include "FindMyRepProfileModel.h"
#include "FindRepModel.h"
#include "GetRepProfileModel.h"
#include "GlobalViewManager.h"
#include "ImageDownloadController.h"
#include "ImageDownloadManager.h"
#include "ItemAvailabilityDetailModel.h"
#include "LanguageModel.h"
#include "LaunchModel.h"
#include "LocalDataModel.h"
#include "LoginModel.h"
#include "LogModel.h"
#include "MyFavoritesModel.h"
#include "MyMessagesModel.h"
#include "NativeLocalDataModel.h"
#include "NetworkManager.h"
#include "OffersModel.h"
#include "OmnitureConfigModel.h"
#include "OmnitureController.h"
#include "OmnitureTracker.h"
#include "OrderHistoryModel.h"
#include "OrderTotalModel.h"
#include "OutageModel.h"
#include "OverlayPresenter.h"
#include "PaymentModel.h"
#include "PersistenceModel.h"
#include "PhoneCSVModel.h"
#include "PricingDetailModel.h"
#include "ProdTypeLimitModel.h"
#include "PushController.h"
#include "PushServiceModel.h"
#include "QuickAddBrochures.h"
#include "QuickAddModel.h"
#include "QuickPayModel.h"
#include "RepOrderModel.h"
#include "RepPendingOrderModel.h"
#include "RepProfileModel.h"
#include "SelfAppointmentModel.h"
#include "ServiceURLModel.h"
#include "ShareController.h"
#include "ShippingAddressModel.h"
#include "SocialProfileRepEditModel.h"
#include "SocialProfileRepModel.h"
#include "SpreadDownloadManager.h"
#include "SyncManager.h"
#include "SyncModel.h"
#include "SystemController.h"
#include "UpdateManager.h"
#include "ValidateCustomerModel.h"
#include "VanityNameModel.h"
#include "WishlistModel.h"
#include "ZantModel.h"

void Beans::populate(Context& context)
{
    Q_UNUSED(context);
    // Core services and local storage.
    context.add<EncryptedLocalDataModel>("encryptLocalModel");
    context.add<ErrorModel>("errorModel");
    context.add<LocalDataModel>("localModel");
    context.add<NativeLocalDataModel>("nativeLocalDataModel");
    context.add<LogModel>("logModel");
    // The shipped settings file tells demonstration mode before the configuration chain runs,
    // so the first reachability result already knows that no gateway is used.
    context.add<NetworkManager>("networkManager", std::make_unique<NetworkManager>(
                                                      nullptr, DemoPosition::isDemonstration()));
    context.add<PersistenceModel>("persistenceModel");
    context.add<SystemController>("systemController",
                                  std::make_unique<SystemController>(DemoPosition::factory()));

    // Configuration and service catalogue.
    context.add<AppConfigModel>("appConfigModel");
    context.add<CodeLookupConfigModel>("codeLookupConfigModel");
    context.add<DeviceInfoModel>("deviceInfoModel");
    context.add<LanguageModel>("languageModel");
    context.add<ServiceURLModel>("serviceURLModel");

    // Application shell and navigation.
    context.add<ApplicationController>("applicationController");
    context.add<CounterModel>("counterModel");
    context.add<GlobalViewManager>("globalViewManager");

    // Mobile controls and skins: the views of the core's alerts and busy overlays, which are
    // also the shell's busy overlay.
    context.add<OverlayPresenter>("overlayPresenter");

    // Configurable forms.
    context.add<AddressCSVModel>("addressCSVModel");
    context.add<PhoneCSVModel>("phoneCSVModel");

    // Launch, outage, upgrade and sync.
    context.add<LaunchModel>("launchModel");
    context.add<OutageModel>("outageModel");
    context.add<SyncManager>("syncManager");
    context.add<SyncModel>("syncModel");
    context.add<AppUpgradeModel>("appUpgradeModel");
    context.add<UpdateManager>("updateManager");

    // Brochure catalogue and downloads.
    context.add<BrochureModel>("brochureModel");
    context.add<BrochureProductLookup>("brochureProductLookup");
    context.add<BrochureSearchRows>("brochureSearchRows");
    context.add<QuickAddBrochures>("quickAddBrochures");
    context.add<BrochureSyncModel>("brochureSyncModel");
    context.add<BrochureDownloadManager>("downloadManager");
    context.add<ImageDownloadController>("imageDownloadController");
    context.add<SpreadDownloadManager>("spreadDownloadManager");
    context.add<ImageDownloadManager>("imageDownloader");
    context.add<DownloadManager>("downloadViewManager");

    // Brochure shelf and multimedia.
    context.add<MyFavoritesModel>("myFavoritesModel");

    // Representative and public profile.
    context.add<RepProfileModel>("repProfileModel");
    context.add<SocialProfileRepModel>("socialProfileRepModel");
    context.add<SocialProfileRepEditModel>("socialProfileRepEditModel");
    context.add<VanityNameModel>("vanityNameModel");
    context.add<CameraManager>("cameraManager");

    // Pending order and pricing model.
    context.add<ProdTypeLimitModel>("prodTypeLimitModel");
    context.add<RepPendingOrderModel>("repPendingOrderModel");
    context.add<PricingDetailModel>("pricingDetailModel");
    context.add<OrderTotalModel>("orderTotalModel");

    // Order dashboard, quick add and saved orders (stand-in).
    context.add<QuickAddModel>("quickAddModel");

    // Shipping and delivery.
    context.add<ShippingAddressModel>("shippingAddressModel");
    context.add<BranchLocatorModel>("branchLocatorModel");

    // Customers and customer orders.
    context.add<CustPendingOrderModel>("custPendingOrderModel");
    context.add<CustomerDetailsModel>("customerDetailsModel");
    context.add<CustomerModel>("customerModel");
    context.add<ValidateCustomerModel>("validatecustomermodel");

    // Product search and availability.
    context.add<ItemAvailabilityDetailModel>("itemAvailabilityDetailModel");

    // Offers; also the item catalogue look-ups the bag reads (IRepItemLookup).
    context.add<OffersModel>("offersModel");
    context.add<ANEDbController>("aneDbController");

    // Checkout add-ons and deals.
    context.add<DealsModel>("dealsModel");

    // Wishlist.
    context.add<WishlistModel>("wishlistModel");
    context.add<RepOrderModel>("repOrderModel");
    context.add<CustQuickAddModel>("custQuickAddModel");

    // Find a representative.
    context.add<FindRepModel>("findRepModel");
    context.add<FindMyRepProfileModel>("findMyRepProfileModel");

    // Messages, help and web content.
    context.add<MyMessagesModel>("myMessagesModel");
    context.add<ShareController>("socialShareController");
    context.add<ZantModel>("zantModel");

    // Representative login, screen lock and settings.
    context.add<LoginModel>("loginModel");

    // Order history and payments.
    context.add<OrderHistoryModel>("orderHistoryModel");
    context.add<PaymentModel>("paymentModel");
    context.add<QuickPayModel>("quickPayModel");

    // Appointments.
    context.add<SelfAppointmentModel>("selfAppointmentModel");
    context.add<FieldAppointmentModel>("fieldAppointmentModel");

    // Push notifications and analytics.
    context.add<PushController>("pushController");
    context.add<PushServiceModel>("pushServiceModel");
    context.add<GetRepProfileModel>("getRepProfileModel");
    context.add<OmnitureConfigModel>("omnitureConfigModel");
    context.add<OmnitureController>("omnitureController");
    context.add<OmnitureTracker>("omnitureTracker");
}

/*
 * Registers the app's singletons in a Context under string ids, in one pass that main runs before
 * it starts the context. The desktop's device services are provided first, so a bean that asks for
 * one while it is made finds its maker in place. Most beans are added by type and id alone; the
 * network manager and system controller are built here because their constructors take the
 * demonstration choice or a position factory, and the camera manager is handed its camera after it
 * is added. The position factory looks up the user's market only when called, so it can refer to a
 * bean registered further down.
 */
#include "Beans.h"

#include "account/model/LoginModel.h"
#include "addons/model/DealsModel.h"
#include "analytics/controllers/OmnitureController.h"
#include "analytics/managers/OmnitureTracker.h"
#include "analytics/model/OmnitureConfigModel.h"
#include "appointments/model/FieldAppointmentModel.h"
#include "appointments/model/SelfAppointmentModel.h"
#include "brochure/catalogue/controllers/ImageDownloadController.h"
#include "brochure/catalogue/managers/BrochureDownloadManager.h"
#include "brochure/catalogue/managers/DownloadManager.h"
#include "brochure/catalogue/managers/ImageDownloadManager.h"
#include "brochure/catalogue/managers/SpreadDownloadManager.h"
#include "brochure/catalogue/model/BrochureModel.h"
#include "brochure/catalogue/model/BrochureProductLookup.h"
#include "brochure/catalogue/model/BrochureSearchRows.h"
#include "brochure/catalogue/model/BrochureSyncModel.h"
#include "brochure/catalogue/model/QuickAddBrochures.h"
#include "brochure/shelf/model/MyFavoritesModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/DeviceInfoModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "content/controllers/ShareController.h"
#include "content/model/MyMessagesModel.h"
#include "content/model/ZantModel.h"
#include "controls/managers/OverlayPresenter.h"
#include "core/context/Context.h"
#include "core/controllers/SystemController.h"
#include "core/managers/NetworkManager.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/ErrorModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/LogModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "customers/model/CustomerDetailsModel.h"
#include "customers/model/CustomerModel.h"
#include "customers/model/CustPendingOrderModel.h"
#include "customers/model/ValidateCustomerModel.h"
#include "DemoPosition.h"
#include "DesktopStandIns.h"
#include "findrep/model/FindMyRepProfileModel.h"
#include "findrep/model/FindRepModel.h"
#include "forms/model/AddressCSVModel.h"
#include "forms/model/PhoneCSVModel.h"
#include "history/model/OrderHistoryModel.h"
#include "history/model/PaymentModel.h"
#include "history/model/QuickPayModel.h"
#include "launch/managers/SyncManager.h"
#include "launch/managers/UpdateManager.h"
#include "launch/model/AppUpgradeModel.h"
#include "launch/model/LaunchModel.h"
#include "launch/model/OutageModel.h"
#include "launch/model/SyncModel.h"
#include "offers/controllers/ANEDbController.h"
#include "offers/model/OffersModel.h"
#include "order/dashboard/model/QuickAddModel.h"
#include "order/model/model/OrderTotalModel.h"
#include "order/model/model/PricingDetailModel.h"
#include "order/model/model/ProdTypeLimitModel.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "profile/managers/CameraManager.h"
#include "profile/model/RepProfileModel.h"
#include "profile/model/SocialProfileRepEditModel.h"
#include "profile/model/SocialProfileRepModel.h"
#include "profile/model/VanityNameModel.h"
#include "push/controllers/PushController.h"
#include "push/model/GetRepProfileModel.h"
#include "push/model/PushServiceModel.h"
#include "search/model/ItemAvailabilityDetailModel.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/model/CounterModel.h"
#include "shipping/model/BranchLocatorModel.h"
#include "shipping/model/ShippingAddressLines.h"
#include "shipping/model/ShippingAddressModel.h"
#include "wishlist/model/CustQuickAddModel.h"
#include "wishlist/model/RepOrderModel.h"
#include "wishlist/model/WishlistModel.h"

void Beans::populate(Context& context)
{
    // What the device gives the app: the desktop's stand-ins.
    DesktopStandIns::install();

    // Core services and local storage.
    context.add<EncryptedLocalDataModel>("encryptLocalModel");
    context.add<ErrorModel>("errorModel");
    // The id is shorter than the class name suggests: this bean is "localModel", while the native
    // one below keeps its full name. Code that looks beans up by id depends on these exact
    // strings, so renaming a class leaves its id alone.
    context.add<LocalDataModel>("localModel");
    context.add<NativeLocalDataModel>("nativeLocalDataModel");
    context.add<LogModel>("logModel");
    // The shipped settings file tells demonstration mode before the configuration chain runs,
    // so the first reachability result already knows that no gateway is used.
    context.add<NetworkManager>("networkManager", std::make_unique<NetworkManager>(
                                                      nullptr, DemoPosition::isDemonstration()));
    context.add<PersistenceModel>("persistenceModel");
    // The demonstration's device lies in the market the user chose.
    const auto market = [&context] {
        // Looked up on each call rather than captured once, because AppConfigModel is only added
        // further down and the user may change market during the run. The lambda holds the context
        // by reference, so it must not be called after the context is gone.
        const AppConfigModel* config = context.get<AppConfigModel>();
        // With no configuration bean the market is empty, and the shared fix is replayed. With
        // market "AE" the fix is demoPosition_AE.nmea where that file is packaged, else the shared
        // one again.
        return config ? config->userVO().marketCode : QString();
    };
    // The network manager above gets its demonstration flag once, as a plain value. The factory
    // given here asks for the mode again each time it makes a source: the replayed fix in
    // demonstration, the platform's default source when the settings say live. It can return null,
    // for instance when no fix could be read.
    context.add<SystemController>(
        "systemController", std::make_unique<SystemController>(DemoPosition::factory(market)));

    // Configuration and service catalogue.
    context.add<AppConfigModel>("appConfigModel");
    // From here on the market lambda above finds a configuration bean; a call made before this
    // point would have got the empty market.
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
    // This is the launch group's sync bean; the brochures have their own under
    // "brochureSyncModel". The two ids name different types and are not interchangeable.
    context.add<SyncModel>("syncModel");
    context.add<AppUpgradeModel>("appUpgradeModel");
    context.add<UpdateManager>("updateManager");

    // Brochure catalogue and downloads.
    context.add<BrochureModel>("brochureModel");
    context.add<BrochureProductLookup>("brochureProductLookup");
    context.add<BrochureSearchRows>("brochureSearchRows");
    context.add<QuickAddBrochures>("quickAddBrochures");
    context.add<BrochureSyncModel>("brochureSyncModel");
    // The id does not follow the class: "downloadManager" is the BrochureDownloadManager, and the
    // class called DownloadManager is added below as "downloadViewManager". Swapping the ids to
    // match the class names would hand callers that look up by id an object of the other type.
    context.add<BrochureDownloadManager>("downloadManager");
    context.add<ImageDownloadController>("imageDownloadController");
    context.add<SpreadDownloadManager>("spreadDownloadManager");
    // Another id that differs from its class: look for "imageDownloader", not
    // "imageDownloadManager". The controller added two lines up is a separate bean.
    context.add<ImageDownloadManager>("imageDownloader");
    // The class DownloadManager, under the id that leaves "downloadManager" to the brochure one.
    context.add<DownloadManager>("downloadViewManager");

    // Brochure shelf and multimedia.
    context.add<MyFavoritesModel>("myFavoritesModel");

    // Representative and public profile.
    context.add<RepProfileModel>("repProfileModel");
    context.add<SocialProfileRepModel>("socialProfileRepModel");
    context.add<SocialProfileRepEditModel>("socialProfileRepEditModel");
    context.add<VanityNameModel>("vanityNameModel");
    // The pointer that add returns is kept because this bean needs one more step. It is used only
    // for the next call and is not deleted here, as the context holds the bean.
    auto* cameras = context.add<CameraManager>("cameraManager");
    // The manager is passed twice: as the receiver of the camera and as its QObject parent, so the
    // camera is destroyed with the manager. The step comes before main starts the context, so the
    // camera is already set by then.
    cameras->setDeviceCamera(DesktopStandIns::camera(cameras));

    // Pending order and pricing model.
    context.add<ProdTypeLimitModel>("prodTypeLimitModel");
    // The representative's pending order; the customers' counterpart is "custPendingOrderModel"
    // further down. Both are separate beans with separate state.
    context.add<RepPendingOrderModel>("repPendingOrderModel");
    context.add<PricingDetailModel>("pricingDetailModel");
    context.add<OrderTotalModel>("orderTotalModel");

    // Order dashboard, quick add and saved orders (stand-in).
    context.add<QuickAddModel>("quickAddModel");

    // Shipping and delivery.
    context.add<ShippingAddressModel>("shippingAddressModel");
    context.add<ShippingAddressLines>("shippingAddressLines");
    context.add<BranchLocatorModel>("branchLocatorModel");

    // Customers and customer orders.
    context.add<CustPendingOrderModel>("custPendingOrderModel");
    context.add<CustomerDetailsModel>("customerDetailsModel");
    context.add<CustomerModel>("customerModel");
    // The id is all lower case, unlike its neighbours, and a lookup by id has to use this
    // spelling.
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
    // A different type from the RepPendingOrderModel above, with its own id, although both names
    // speak of a representative's order.
    context.add<RepOrderModel>("repOrderModel");
    // The wishlist's quick add, apart from the order dashboard's "quickAddModel".
    context.add<CustQuickAddModel>("custQuickAddModel");

    // Find a representative.
    context.add<FindRepModel>("findRepModel");
    context.add<FindMyRepProfileModel>("findMyRepProfileModel");

    // Messages, help and web content.
    context.add<MyMessagesModel>("myMessagesModel");
    // Registered as "socialShareController", longer than the class name ShareController.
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
    // Not the profile bean "repProfileModel" above: this one belongs to the push group and has its
    // own type and id.
    context.add<GetRepProfileModel>("getRepProfileModel");
    context.add<OmnitureConfigModel>("omnitureConfigModel");
    context.add<OmnitureController>("omnitureController");
    // The last bean of the list, but not of the context: main adds the BexaMobileApp after this
    // returns and only then starts the context. A bean added here is therefore present before that
    // start.
    context.add<OmnitureTracker>("omnitureTracker");
}

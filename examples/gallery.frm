Begin Form Gallery
   Caption = "Quillory"
   Width = 480
   Height = 320
   Begin QyNote Welcome
      Left = 16
      Top = 16
      Width = 200
      Height = 72
      Caption = "A note for whoever opens this form at design time. It stays out of the running program."
   End
End
